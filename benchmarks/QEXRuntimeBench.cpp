// The runtime's two costs against the unit of this program: a repeated interface query and a typed
// attribute read each cost no more than one dynamic_cast from the first to the last of a class's
// five bases, and neither allocates. Features of one type share their layout: each carries its values
// alone.
#include "QEXBenchmarking.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "features/QEXFeatureCatalog.h"
#include "features/QEXFeatureContainer.h"
#include "features/QEXIEarlySpec.h"
#include "runtime/QEXDictionary.h"
#include "support/QEXFeatureExtension.h"

namespace {
std::atomic<long> gAllocations{0};
}  // namespace

void* operator new(std::size_t iSize) {
  ++gAllocations;
  if (void* memory = std::malloc(iSize ? iSize : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* iMemory) noexcept {
  std::free(iMemory);
}
void operator delete(void* iMemory, std::size_t) noexcept {
  std::free(iMemory);
}

namespace {
class QEXIBenchValue : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIBenchValue, "4F1A2B3C-5D6E-4F70-8192-A3B4C5D6E701");
  virtual int Value() = 0;
};

namespace attr {
inline constexpr Attribute<int> Count{"Count"};
inline constexpr Attribute<int> Kind{"Kind"};
}  // namespace attr

class QEXEBenchValue final : public QEXFeatureExtension<QEXIBenchValue> {
 public:
  // Two reads of different attributes, so that no read finds the one before it at hand.
  int Value() override {
    int count = 0;
    int kind = 0;
    Attributes().Read(attr::Count, count);
    Attributes().Read(attr::Kind, kind);
    return count + kind;
  }
};

constexpr QEXItemDecl kBenchItems[] = {
    {QEXItemKind::Integer, "Kind"}, {QEXItemKind::Boolean, "Shown"}, {QEXItemKind::Double, "Length"},
    {QEXItemKind::String, "Label"}, {QEXItemKind::Integer, "Count"}, {QEXItemKind::Object, "Members", true}};
constexpr QEXItemDecl kOtherItems[] = {{QEXItemKind::Integer, "Status"},
                                       {QEXItemKind::Integer, "MajorVersion"}};

// A feature with three blocs, the attribute read standing in the last one.
struct Fixture {
  Fixture() : container(QEXCreateFeatureContainer("BenchCont")) {
    QEXFeatureCatalog::DeclareBlocType({"BenchOther", kOtherItems});
    QEXFeatureCatalog::DeclareBlocType({"BenchData", kBenchItems});
    QEXFeatureCatalog::DeclareFeatureType({"BenchFeature", {}, {}});
    container->CreateFeature("BenchFeature", "bench", feature.Out());
    QEX_var<QEXIEarlySpec> blocs(feature);
    blocs->AddBloc("BenchOther", "StatusBloc", 1, 0, 1);
    blocs->AddBloc("BenchOther", "VersionBloc", 1, 0, 1);
    blocs->AddBloc("BenchData", "BenchBloc", 1024, 1, 1);
    blocs->SetInteger(7, 2);
  }
  ~Fixture() {
    feature = nullptr;
    container->Close();
  }
  QEXRef<QEXFeatureContainer> container;
  QEXISpecObject_var feature;
};
}  // namespace

QEX_TIE(QEXEBenchValue, QEXIBenchValue, "BenchFeature");

namespace {
Fixture& TheFixture() {
  static Fixture fixture;
  return fixture;
}

BENCHMARK(DynamicCast)->Repetitions(5);

void RepeatedQuery(benchmark::State& state) {
  QEXISpecObject* feature = TheFixture().feature.Get();
  for (auto _ : state) {
    void* found = nullptr;
    feature->QueryInterface(QEXIBenchValue::kIID, &found);
    benchmark::DoNotOptimize(found);
    static_cast<QEXIBenchValue*>(found)->Release();
  }
}
BENCHMARK(RepeatedQuery)->Repetitions(5);

void TypedAttributeRead(benchmark::State& state) {
  QEX_var<QEXIBenchValue> value(TheFixture().feature);
  for (auto _ : state) benchmark::DoNotOptimize(value->Value());
}
BENCHMARK(TypedAttributeRead)->Repetitions(5);

long AllocationsOf(void (*iWork)()) {
  const long before = gAllocations;
  for (int i = 0; i < 1000; ++i) iWork();
  return gAllocations - before;
}
}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  QEXBenchCollector collector;
  TheFixture();
  benchmark::RunSpecifiedBenchmarks(&collector);

  const double unit = collector.Nanoseconds["DynamicCast"];
  const long queryAllocations = AllocationsOf([] {
    void* found = nullptr;
    TheFixture().feature->QueryInterface(QEXIBenchValue::kIID, &found);
    static_cast<QEXIBenchValue*>(found)->Release();
  });
  const long readAllocations = AllocationsOf([] {
    static QEX_var<QEXIBenchValue> value(TheFixture().feature);
    benchmark::DoNotOptimize(value->Value());
  });
  const bool met = QEXReportFigures({
      {"repeated query / dynamic_cast", collector.Nanoseconds["RepeatedQuery"] / unit, 1.0},
      {"typed attribute read / dynamic_cast", collector.Nanoseconds["TypedAttributeRead"] / 2 / unit, 1.0},
      {"allocations per 1000 queries", static_cast<double>(queryAllocations), 0.0},
      {"allocations per 1000 typed reads", static_cast<double>(readAllocations), 0.0},
  });
  return met ? 0 : 1;
}
