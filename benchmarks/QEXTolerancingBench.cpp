// The annotation model's costs, loaded by the reference host as an application loads it, against the
// unit of this program: a dynamic_cast from the first to the last of a class's five bases, timed in
// the same run. The work: positions of a block's holes to its datums A, B and C, each with its
// reference frame, in the part's one set, made as an application's commands make them. Each set is
// built once; each figure is printed beside its target.
#include <malloc.h>
#include "QEXBenchmarking.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "authoring/QEXAnnotationAuthoring.h"
#include "authoring/QEXPartAuthoring.h"
#include "documents/QEXPartDocument.h"
#include "features/QEXIAlias.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXError.h"
#include "support/QEXFeatureExtension.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSComponent.h"
#include "tolerancing/QEXITPSFactory.h"
#include "tolerancing/QEXITPSFactoryServices.h"
#include "tolerancing/QEXITPSSemanticValidity.h"
#include "tolerancing/QEXITPSToleranceZone.h"
#include "tolerancing/QEXTPSLists.h"
#include "ttrs/QEXITTRSList.h"

// Every allocation of the process, the library's and the kernel's included, goes through malloc.
extern "C" {
void* __libc_malloc(std::size_t iSize);
void* __libc_calloc(std::size_t iCount, std::size_t iSize);
void* __libc_realloc(void* iMemory, std::size_t iSize);
}

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

extern "C" void* malloc(std::size_t iSize) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(iSize);
}
extern "C" void* calloc(std::size_t iCount, std::size_t iSize) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(iCount, iSize);
}
extern "C" void* realloc(void* iMemory, std::size_t iSize) noexcept {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(iMemory, iSize);
}

namespace {
// Tolerance type code of a position.
constexpr int kPosition = 9;
// The geometry kind with which the factory names an annotation.
constexpr int kAnnotationNaming = 100;
// The sizes of set measured, in positions (each with its reference frame; the datums come besides).
// Each new position is named by default after the set's members, so that building a set grows with
// the square of its size: 10,000 positions take some minutes.
constexpr int kTen = 10;
constexpr int kSmall = 100;
constexpr int kLarge = 10000;

void Check(HRESULT iResult, const char* iWhat) {
  if (FAILED(iResult)) throw QEXError(iWhat, iResult);
}

// Bytes of the heap in use.
std::size_t HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

double Seconds(const std::function<void()>& iWork) {
  const auto start = std::chrono::steady_clock::now();
  iWork();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// ---- The foundation's two costs, on a position among the library's own extensions of it.
class QEXIBenchValue : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBenchValue, "4F1A2B3C-5D6E-4F70-8192-A3B4C5D6E702");
  virtual int Value() = 0;
};

namespace attr {
inline constexpr Attribute<int> ToleranceType{"ToleranceType"};
inline constexpr Attribute<int> MaterialCondition{"MaterialCondition"};
}  // namespace attr

class QEXEBenchValue final : public QEXFeatureExtension<QEXIBenchValue> {
 public:
  // Two reads of different attributes, so that no read finds the one before it at hand.
  int Value() override {
    int type = 0;
    int condition = 0;
    Attributes().Read(attr::ToleranceType, type);
    Attributes().Read(attr::MaterialCondition, condition);
    return type + condition;
  }
};
}  // namespace

QEX_TIE(QEXEBenchValue, QEXIBenchValue, "QEXTPSToleranceWithDRF");

namespace {
// ---- The work

// A block of 100 x 60 x 20 with four holes, seen from above, its datums A on the bottom, B on the left
// and C on the front, and positions of its holes to A, B and C, the holes taken in turn.
class Work {
 public:
  explicit Work(int iPositions) {
    for (const QEXMathPoint& entry : {QEXMathPoint{20, 15, 20}, {80, 15, 20}, {80, 45, 20}, {20, 45, 20}})
      _holes.push_back(_part.Hole(entry, {0, 0, -1}, 6));
    _annotations.View(QEXDrwViewType::Projection, QEXMathPlane(QEXMathO, {1, 0, 0}, {0, 1, 0}));
    _annotations.Datum(QEXPartAuthoring::NameOf(_block, "Bottom"), L"A", {120, -20}, {90, 5});
    _annotations.Datum(QEXPartAuthoring::NameOf(_block, "Left"), L"B", {-20, 30}, {0, 30});
    _annotations.Datum(QEXPartAuthoring::NameOf(_block, "Front"), L"C", {50, -20}, {50, 0});
    for (int count = 0; count < iPositions; ++count) AddPosition();
    List();
  }

  // A position of the next hole to A, B and C, as a user makes it: the tolerance on the hole's side,
  // its value, its frame with a leader to the hole, its reference frame.
  QEX_var<QEXITPS> AddPosition() {
    const std::size_t hole = _positions.size() % _holes.size();
    const QEX_var<QEXITPS> position =
        _annotations.ToleranceWithDRF(kPosition, QEXPartAuthoring::NameOf(_holes[hole], "Side"), 0.1,
                                      {120.0, 10.0 + 10.0 * hole}, kHoleLeaders[hole]);
    _annotations.ReferenceFrame(position, L"A", L"B", L"C");
    _positions.push_back(position);
    return position;
  }

  // Lists the set's members anew.
  void List() {
    QEXITPSList_var listed;
    Check(_annotations.Set()->GetTPSs(listed.Out()), "the set lists no annotations");
    _members.clear();
    for (int index = 0; index < listed->GetCount(); ++index) {
      QEXITPSComponent_var member;
      Check(listed->GetItem(index, member.Out()), "the set lists an annotation it lost");
      _members.push_back(member);
    }
  }

  // A design change that moves every face: the block's height, between 20 and 21.
  void EditSolid() {
    _height = _height == 20.0 ? 21.0 : 20.0;
    _part.SetSize(_block, "Height", _height);
  }

  // The build stamps of the members and of the TTRS they stand on.
  std::vector<std::int64_t> BuildStamps() const {
    std::vector<std::int64_t> stamps;
    for (const QEXITPSComponent_var& member : _members) {
      stamps.push_back(QEXISpecObject_var(member)->GetTimeStamp());
      QEXITTRSList_var on;
      if (const QEX_var<QEXITPS> annotation(member);
          annotation && SUCCEEDED(annotation->GetTTRS(on.Out())) && on)
        for (int index = 0; index < on->GetCount(); ++index) {
          QEX_var<QEXITTRS> ttrs;
          if (SUCCEEDED(on->GetItem(index, ttrs.Out())))
            stamps.push_back(QEXISpecObject_var(ttrs.Get())->GetTimeStamp());
        }
    }
    return stamps;
  }

  void Close() { _document.Close(); }

  QEXAnnotationAuthoring& Annotations() { return _annotations; }
  const std::vector<QEX_var<QEXITPS>>& Positions() const { return _positions; }
  const std::vector<QEXITPSComponent_var>& Members() const { return _members; }

 private:
  static constexpr std::array<QEXMathPoint2D, 4> kHoleLeaders = {
      QEXMathPoint2D{23, 15}, {83, 15}, {83, 45}, {23, 45}};

  QEXPartDocument _document;
  QEXPartAuthoring _part{_document};
  const QEXISpecObject_var _block = _part.Block(100, 60, 20);
  double _height = 20.0;
  std::vector<QEXISpecObject_var> _holes;
  QEXAnnotationAuthoring _annotations{_part};
  std::vector<QEX_var<QEXITPS>> _positions;
  std::vector<QEXITPSComponent_var> _members;
};

// The sets, built before the benchmarks run.
std::map<int, std::unique_ptr<Work>> gWorks;
Work& WorkOf(int iPositions) {
  return *gWorks.at(iPositions);
}

// ---- Benchmarks

QEXITPS* ThePosition() {
  return WorkOf(kSmall).Positions().front().Get();
}

void RepeatedQuery() {
  void* found = nullptr;
  ThePosition()->QueryInterface(QEXIBenchValue::kIID, &found);
  benchmark::DoNotOptimize(found);
  static_cast<QEXIBenchValue*>(found)->Release();
}

void TypedRead() {
  static const QEX_var<QEXIBenchValue> value(ThePosition());
  benchmark::DoNotOptimize(value->Value());
}

// The value of a position through its tolerance zone, the query included.
void ZoneValue() {
  const QEXITPSToleranceZone_var zone(ThePosition());
  double value = 0.0;
  zone->GetToleranceValue(&value, 0);
  benchmark::DoNotOptimize(value);
}

void Repeat(benchmark::State& state, void (*iWork)()) {
  for (auto _ : state) iWork();
}

// Per member of the set: what a tree of the set shows, listed, read, validated and written out.
void Listing(benchmark::State& state, int iPositions) {
  for (auto _ : state) {
    QEXITPSList_var listed;
    WorkOf(iPositions).Annotations().Set()->GetTPSs(listed.Out());
    for (int index = 0; index < listed->GetCount(); ++index) {
      QEXITPSComponent_var member;
      listed->GetItem(index, member.Out());
      benchmark::DoNotOptimize(member.Get());
    }
  }
}

// Its alias, the TTRS it stands on and, for a tolerance, its value.
void Reading(benchmark::State& state, int iPositions) {
  for (auto _ : state)
    for (const QEXITPSComponent_var& member : WorkOf(iPositions).Members()) {
      benchmark::DoNotOptimize(QEXIAlias_var(member)->GetAlias());
      QEXITTRSList_var on;
      if (const QEX_var<QEXITPS> annotation(member); annotation) annotation->GetTTRS(on.Out());
      double value = 0.0;
      if (const QEXITPSToleranceZone_var zone(member); zone) zone->GetToleranceValue(&value, 0);
      benchmark::DoNotOptimize(value);
    }
}

void RepresentationStrings(benchmark::State& state, int iPositions) {
  for (auto _ : state)
    for (const QEXITPSComponent_var& member : WorkOf(iPositions).Members()) {
      QEXListValQEXUnicodeString strings;
      QEXITPSRepresentationStrings_var(member)->GetRepresentationStrings(strings);
      benchmark::DoNotOptimize(strings.Size());
    }
}

// The set updated after a design change that moves every face, then each member's status read.
void FullUpdate(benchmark::State& state, int iPositions) {
  Work& work = WorkOf(iPositions);
  for (auto _ : state) {
    state.PauseTiming();
    work.EditSolid();
    state.ResumeTiming();
    work.Annotations().Update();
    for (const QEXITPSComponent_var& member : work.Members()) {
      int status = 0;
      QEXITPSSemanticValidity_var(member)->GetSemanticStatus(&status);
      benchmark::DoNotOptimize(status);
    }
  }
}

// One position's value written, and the set updated.
void EditOne(benchmark::State& state, int iPositions) {
  Work& work = WorkOf(iPositions);
  const QEXITPSToleranceZone_var zone(work.Positions()[work.Positions().size() / 2]);
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    zone->SetToleranceValue(wide ? 0.2 : 0.1, 0);
    work.Annotations().Update();
  }
}

// A position made by the set's factory, and removed again outside the time measured.
void Creation(benchmark::State& state, int iPositions) {
  const QEXITPSFactory_var factory(WorkOf(iPositions).Annotations().Set());
  for (auto _ : state) {
    QEX_var<QEXITPS> made;
    const auto start = std::chrono::steady_clock::now();
    factory->CreateToleranceWithDRF(made.Out(), kPosition);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    QEXRemoveFeature(made.Get(), 0);
  }
}

// The set's last position named by default again: its name stays, so that what is measured is the
// reading of the set's members, nothing written.
void Naming(benchmark::State& state, int iPositions) {
  const QEXITPSFactoryServices_var services(WorkOf(iPositions).Annotations().Set());
  QEXITPS* last = WorkOf(iPositions).Positions().back().Get();
  for (auto _ : state) benchmark::DoNotOptimize(services->SetDefaultName(last, kAnnotationNaming));
}

// Allocations of a hundred namings of the set's last position, once it has been named.
long NamingAllocations(int iPositions) {
  const QEXITPSFactoryServices_var services(WorkOf(iPositions).Annotations().Set());
  QEXITPS* last = WorkOf(iPositions).Positions().back().Get();
  Check(services->SetDefaultName(last, kAnnotationNaming), "the set names no position");
  const long before = gAllocations;
  for (int time = 0; time < 100; ++time) services->SetDefaultName(last, kAnnotationNaming);
  return gAllocations - before;
}

std::string Sized(const char* iName, int iPositions) {
  return std::string(iName).append("/").append(std::to_string(iPositions));
}

void RegisterBenchmarks() {
  benchmark::RegisterBenchmark("DynamicCast", DynamicCast)->Repetitions(5);
  benchmark::RegisterBenchmark("RepeatedQuery", Repeat, RepeatedQuery)->Repetitions(5);
  benchmark::RegisterBenchmark("TypedRead", Repeat, TypedRead)->Repetitions(5);
  benchmark::RegisterBenchmark("ZoneValue", Repeat, ZoneValue)->Repetitions(5);
  for (const int positions : {kSmall, kLarge}) {
    // Updates are long and change the model: a few of them, counted.
    const auto sized = [&](const char* iName, auto iBenchmark, int iIterations) {
      auto* registered = benchmark::RegisterBenchmark(Sized(iName, positions).c_str(), iBenchmark, positions);
      registered->Repetitions(3)->Unit(benchmark::kMicrosecond);
      if (iIterations) registered->Iterations(iIterations);
    };
    sized("Listing", Listing, 0);
    sized("Reading", Reading, 0);
    sized("RepresentationStrings", RepresentationStrings, 0);
    sized("FullUpdate", FullUpdate, 1);
    sized("EditOne", EditOne, 2);
  }
  // Naming first: each creation and removal leaves a hole in the set's list of members.
  for (const int positions : {kTen, kLarge})
    benchmark::RegisterBenchmark(Sized("Naming", positions).c_str(), Naming, positions)->Repetitions(5);
  for (const int positions : {kTen, kLarge})
    benchmark::RegisterBenchmark(Sized("Creation", positions).c_str(), Creation, positions)
        ->UseManualTime()
        ->Iterations(200)
        ->Repetitions(5);
}

// Allocations of the work repeated, once it has run: what its first run makes and keeps is not counted.
long AllocationsOf(void (*iWork)(), int iTimes = 1000) {
  iWork();
  const long before = gAllocations;
  for (int time = 0; time < iTimes; ++time) iWork();
  return gAllocations - before;
}

// Allocations of one creation through the set's factory, its removal apart.
long CreationAllocations(int iPositions) {
  const QEXITPSFactory_var factory(WorkOf(iPositions).Annotations().Set());
  long fewest = -1;
  for (int time = 0; time < 5; ++time) {
    QEX_var<QEXITPS> made;
    const long before = gAllocations;
    factory->CreateToleranceWithDRF(made.Out(), kPosition);
    const long made_allocations = gAllocations - before;
    QEXRemoveFeature(made.Get(), 0);
    fewest = fewest < 0 ? made_allocations : std::min(fewest, made_allocations);
  }
  return fewest;
}

// Heap per tolerance as the factory leaves it: a hundred made in the set of ten, then removed.
double FactoryHeap() {
  const QEXITPSFactory_var factory(WorkOf(kTen).Annotations().Set());
  std::vector<QEX_var<QEXITPS>> made(kSmall);
  const std::size_t before = HeapInUse();
  for (QEX_var<QEXITPS>& tolerance : made)
    Check(factory->CreateToleranceWithDRF(tolerance.Out(), kPosition), "the factory makes no position");
  const std::size_t after = HeapInUse();
  for (QEX_var<QEXITPS>& tolerance : made) QEXRemoveFeature(tolerance.Get(), 0);
  return static_cast<double>(after - before) / kSmall / 1024.0;
}

// How many of the members and their TTRS one step rebuilds.
int Rebuilt(Work& iWork, const std::function<void()>& iStep) {
  const std::vector<std::int64_t> before = iWork.BuildStamps();
  iStep();
  const std::vector<std::int64_t> after = iWork.BuildStamps();
  int rebuilt = 0;
  for (std::size_t index = 0; index < before.size(); ++index) rebuilt += before[index] != after[index];
  return rebuilt;
}

// The figure's name with the sizes it compares.
std::string Compared(const char* iName) {
  return std::string(iName)
      .append(", ")
      .append(std::to_string(kLarge))
      .append(" / ")
      .append(std::to_string(kSmall));
}

// What the run measured outside the benchmarks: sizes, allocations, heap, rebuilds and closing.
struct Measured {
  std::size_t TenMembers = 0;
  std::size_t Members = 0;
  std::size_t LargeMembers = 0;
  std::size_t BuiltHeap = 0;
  double FactoryHeap = 0.0;
  long NamingTen = 0;
  long NamingLarge = 0;
  long CreationTen = 0;
  long CreationLarge = 0;
  long QueryAllocations = 0;
  long ReadAllocations = 0;
  long ZoneAllocations = 0;
  int EditRebuilt = 0;
  double CloseSmall = 0.0;  // seconds a member
  double CloseLarge = 0.0;
};

// Each figure of the targets, from the benchmarks' times (nanoseconds by name) and the rest.
std::vector<QEXBenchFigure> Figures(const Measured& iRun, std::map<std::string, double>& ioTime) {
  std::map<std::string, double>& time = ioTime;
  const double unit = time["DynamicCast"];
  const auto perMember = [&](const char* iName) {
    return time[Sized(iName, kLarge)] / static_cast<double>(iRun.LargeMembers) /
           (time[Sized(iName, kSmall)] / static_cast<double>(iRun.Members));
  };
  const auto members = static_cast<double>(iRun.LargeMembers - iRun.TenMembers);
  const double growth = (time[Sized("Creation", kLarge)] - time[Sized("Creation", kTen)]) / unit / members;
  const double namingGrowth = (time[Sized("Naming", kLarge)] - time[Sized("Naming", kTen)]) / unit / members;
  return {
      {"repeated query / dynamic_cast", time["RepeatedQuery"] / unit, 1.0},
      {"typed attribute read / dynamic_cast", time["TypedRead"] / 2 / unit, 1.0},
      {"allocations per 1000 queries", static_cast<double>(iRun.QueryAllocations), 0.0},
      {"allocations per 1000 typed reads", static_cast<double>(iRun.ReadAllocations), 0.0},
      {"tolerance value through its zone, query included / dynamic_cast", time["ZoneValue"] / unit, 10.0},
      {"allocations per 1000 values through the zone", static_cast<double>(iRun.ZoneAllocations), 0.0},
      {Compared("listing, per member"), perMember("Listing"), 3.0},
      {Compared("reading, per member"), perMember("Reading"), 3.0},
      {Compared("full update with validity, per member"), perMember("FullUpdate"), 3.0},
      {Compared("representation strings, per member"), perMember("RepresentationStrings"), 3.0},
      {Compared("closing the document, per member"), iRun.CloseLarge / iRun.CloseSmall, 3.0},
      {Compared("one tolerance edited and updated"),
       time[Sized("EditOne", kLarge)] / time[Sized("EditOne", kSmall)], 2.0},
      {"members and TTRS rebuilt by that edit (it alone)", static_cast<double>(iRun.EditRebuilt), 1.0, 1.0},
      {"creation through the factory, set of ten / dynamic_cast", time[Sized("Creation", kTen)] / unit,
       400.0},
      {"creation's growth per member / dynamic_cast", growth, 3.0},
      {"creation's allocations, growth per member",
       static_cast<double>(iRun.CreationLarge - iRun.CreationTen) / members, 0.1},
      {"default naming's growth per member / dynamic_cast", namingGrowth, 3.0},
      {"default naming's allocations, growth per member",
       static_cast<double>(iRun.NamingLarge - iRun.NamingTen) / 100.0 / members, 0.1},
      {"heap per tolerance as the factory leaves it, KiB", iRun.FactoryHeap, 3.0},
      {"heap per position built, drawn and framed, KiB",
       static_cast<double>(iRun.BuiltHeap) / kSmall / 1024.0, 6.0},
  };
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  try {
    Measured run;
    // The sets, the last built with the heap it takes per position. The host keeps the last thousand
    // calls it was told of (QEXComponentJournal.h) and the last messages asked for: the large set is
    // built before, so that those records are full and the heap measured is what the positions keep,
    // not the records filling up.
    gWorks[kTen] = std::make_unique<Work>(kTen);
    const double largeBuild = Seconds([] { gWorks[kLarge] = std::make_unique<Work>(kLarge); });
    const double smallBuild = Seconds([&] {
      gWorks[kSmall] = std::make_unique<Work>(0);
      const std::size_t before = HeapInUse();
      for (int count = 0; count < kSmall; ++count) WorkOf(kSmall).AddPosition();
      run.BuiltHeap = HeapInUse() - before;
      WorkOf(kSmall).List();
    });
    std::printf("built %d positions in %.1f s, %d in %.1f s\n", kSmall, smallBuild, kLarge, largeBuild);
    std::fflush(stdout);

    run.NamingTen = NamingAllocations(kTen);
    run.NamingLarge = NamingAllocations(kLarge);
    run.FactoryHeap = FactoryHeap();
    run.CreationTen = CreationAllocations(kTen);
    run.CreationLarge = CreationAllocations(kLarge);
    run.QueryAllocations = AllocationsOf(RepeatedQuery);
    run.ReadAllocations = AllocationsOf(TypedRead);
    run.ZoneAllocations = AllocationsOf(ZoneValue);

    QEXBenchCollector collector;
    RegisterBenchmarks();
    benchmark::RunSpecifiedBenchmarks(&collector);

    // What the updates rebuild, and what closing costs: once each, at the end.
    run.EditRebuilt = Rebuilt(WorkOf(kLarge), [] {
      QEXITPSToleranceZone_var(WorkOf(kLarge).Positions().front())->SetToleranceValue(0.3, 0);
      WorkOf(kLarge).Annotations().Update();
    });
    run.Members = WorkOf(kSmall).Members().size();
    run.LargeMembers = WorkOf(kLarge).Members().size();
    const int fullRebuilt = Rebuilt(WorkOf(kSmall), [] {
      WorkOf(kSmall).EditSolid();
      WorkOf(kSmall).Annotations().Update();
    });
    const std::size_t stamped = WorkOf(kSmall).BuildStamps().size();
    run.CloseSmall = Seconds([] { WorkOf(kSmall).Close(); }) / static_cast<double>(run.Members);
    run.CloseLarge = Seconds([] { WorkOf(kLarge).Close(); }) / static_cast<double>(run.LargeMembers);
    run.TenMembers = WorkOf(kTen).Members().size();
    gWorks.clear();

    std::printf("\nmembers: %zu, %zu and %zu; a full update rebuilds %d of %zu members and TTRS\n",
                run.TenMembers, run.Members, run.LargeMembers, fullRebuilt, stamped);
    std::printf("allocations of one creation: %ld among %zu members, %ld among %zu\n", run.CreationTen,
                run.TenMembers, run.CreationLarge, run.LargeMembers);
    std::printf("closing, per member: %.1f us among %zu, %.1f us among %zu\n", run.CloseSmall * 1e6,
                run.Members, run.CloseLarge * 1e6, run.LargeMembers);
    return QEXReportFigures(Figures(run, collector.Nanoseconds)) ? 0 : 1;
  } catch (const QEXError& error) {
    std::fprintf(stderr, "bench-tolerancing: %s\n", error.what());
    return 1;
  }
}
