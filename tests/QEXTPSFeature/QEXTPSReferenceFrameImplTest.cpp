#include <functional>
#include <optional>
#include <ostream>
#include <string_view>

#include "QEXTPSFeature/QEXFrameTesting.h"
#include "QEXTestFixture.h"
#include "features/QEXCreateEarlySpec.h"
#include "features/QEXIContainer.h"
#include "features/QEXIEarlySpec.h"
#include "features/QEXSpecLifeCycleObjectExt.h"
#include "knowledge/QEXICkeParm.h"
#include "tolerancing/QEXComponentJournal.h"
#include "tolerancing/QEXIKEBReferenceFrame.h"
#include "tolerancing/QEXIKEBRepresentationStrings.h"
#include "tolerancing/QEXITPSDRFModifiers.h"
#include "tolerancing/QEXITPSPrivateAccess.h"
#include "tolerancing/QEXITPSPrivateBuild.h"
#include "tolerancing/QEXTPSLists.h"
#include "tolerancing/QEXTPSMarkers.h"
#include "ttrs/QEXITTRSList.h"

namespace {
using referenceFrames = QEXTestFixture;

constexpr const char* kFailed = "QEXTPSFailedToCreateReferenceFrameData";
const Attribute<QEXISpecObject_var> kDatums("Datums");
const Attribute<int> kSeparators("CompRules");

// The text a compartment's own parameter holds: labels only, as the build writes them.
std::string StoredText(const QEX_var<QEXITPSReferenceFrame>& iFrame, const char* iBox) {
  QEXISpecObject_var parameter;
  QEXAttributes(iFrame.Get()).Read(Attribute<QEXISpecObject_var>(iBox), parameter);
  QEXUnicodeString text;
  QEXICkeParm_var(parameter.Get())->GetValueText(text);
  return text.ConvertToChar();
}

std::vector<std::string> Lines(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  QEXListValQEXUnicodeString strings;
  QEXITPSRepresentationStrings_var(iFrame.Get())->GetRepresentationStrings(strings);
  std::vector<std::string> lines;
  for (const QEXUnicodeString& line : strings) lines.push_back(line.ConvertToChar());
  return lines;
}

// The ways a frame takes its texts: parsed below level 3 or outside the ISO family, handed to the frame
// expert from level 3 on under ISO; from level 2 on they are read back through the expert.
struct Way {
  int Level;
  const char* Standard;  // null for a document without a drafting standard
};
constexpr Way kWays[] = {{1, nullptr}, {2, nullptr}, {4, "ASME"}, {4, "ISO"}};

std::string NameOf(const Way& iWay) {
  std::string name = "level ";
  name.append(std::to_string(iWay.Level));
  if (iWay.Standard) name.append(" ").append(iWay.Standard);
  return name;
}

void Follow(FramedPart& ioPart, const Way& iWay) {
  ioPart.SetStandardLevel(iWay.Level);
  if (iWay.Standard) ioPart.SetStandard(iWay.Standard);
}

// Runs the check once for each way, on a new frame of a new part.
template <class Check>
void ForEachWay(Check&& iCheck) {
  for (const Way& way : kWays) {
    SCOPED_TRACE(NameOf(way));
    FramedPart part;
    Follow(part, way);
    iCheck(way, part, part.Frame());
  }
}

// The blocs of a new frame that its texts are written into.
struct FrameBloc {
  const char* Name;
  const char* Type;
};
constexpr FrameBloc kWrittenBlocs[] = {{"TTRSBloc", "QEXTPSTTRSData"},
                                       {"FrameBloc", "QEXTPSFrameData"},
                                       {"DRFModifierBloc", "QEXTPSDRFModifiersData"},
                                       {"DRFCollectionsBloc", "QEXTPSDRFCollectionsData"},
                                       {"DRFUnicityBloc", "QEXTPSDRFUnicityTextsData"}};

// A frame of the part's set with those blocs but one (none for an empty name).
QEX_var<QEXITPSReferenceFrame> FrameWithout(FramedPart& iPart, std::string_view iLeftOut) {
  const QEXISpecObject_var set(iPart.Annotations.Set().Get());
  const auto container = QEX_var<QEXIContainer>::Adopt(set->GetOwningContainer());
  const QEXISpecObject_var frame = QEXCreateEarlySpec("frame", "QEXTPSReferenceFrame", container.Get());
  const QEX_var<QEXIEarlySpec> blocs(frame);
  for (const FrameBloc& bloc : kWrittenBlocs)
    if (bloc.Name != iLeftOut) {
      EXPECT_EQ(blocs->AddBloc(bloc.Type, bloc.Name, 1024, 1, 1), S_OK);
    }
  QEXITPSList_var members;
  EXPECT_EQ(iPart.Annotations.Set()->GetTPSs(members.Out()), S_OK);
  members->InsertItem(members->GetCount(), QEXITPSComponent_var(frame.Get()).Get());
  EXPECT_EQ(iPart.Annotations.Set()->SetTPSs(members.Get()), S_OK);
  return QEX_var<QEXITPSReferenceFrame>(frame.Get());
}

// How many entries the frame holds in the lists its texts are written into.
int WrittenEntries(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  const QEXAttributes attributes(iFrame.Get());
  QEXITTRSList_var ttrs;
  const int stoodOn = SUCCEEDED(QEX_var<QEXITPS>(iFrame)->GetTTRS(ttrs.Out())) ? ttrs->GetCount() : 0;
  return stoodOn + attributes.Size(kDatums) + attributes.Size(kSeparators) +
         attributes.Size(Attribute<int>("Modifier")) + attributes.Size(Attribute<bool>("DatumTranslation")) +
         attributes.Size(Attribute<QEXUnicodeString>("DRFUnicityTexts")) +
         attributes.Size(Attribute<int>("Collections"));
}

TEST_F(referenceFrames, TextsNameTheDatumsOfEachCompartment) {
  ForEachWay([](const Way&, FramedPart& part, const QEX_var<QEXITPSReferenceFrame>& frame) {
    EXPECT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
    EXPECT_EQ(BoxLabels(frame, 1), "A");
    EXPECT_EQ(BoxLabels(frame, 2), "B C");
    EXPECT_EQ(BoxLabels(frame, 3), "D");
    QEXListValQEXBaseUnknown_var none;
    EXPECT_EQ(frame->GetBoxDatums(4, none), E_FAIL);
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "B-C", "D"}));

    QEXITPSList_var datums;
    ASSERT_EQ(frame->GetDatums(datums.Out()), S_OK);
    ASSERT_EQ(datums->GetCount(), 4);
    for (int index = 0; index < 4; ++index) {
      QEXITPSComponent_var datum;
      datums->GetItem(index, datum.Out());
      EXPECT_TRUE(QEXComCmp(datum.Get(), part.Datums[static_cast<std::size_t>(index)].Get()));
    }
    // The frame stands on its datums' faces together.
    QEXITTRSList_var ttrs;
    ASSERT_EQ(QEX_var<QEXITPS>(frame)->GetTTRS(ttrs.Out()), S_OK);
    ASSERT_EQ(ttrs->GetCount(), 1);
    QEX_var<QEXITTRS> whole;
    ttrs->GetItem(0, whole.Out());
    EXPECT_EQ(whole->IsComposite(), QEXTTRSComposition::Composite);
    EXPECT_EQ(Lines(frame), std::vector<std::string>{"[A|B-C|D]"});
  });
}

TEST_F(referenceFrames, ARelabelledDatumRewritesItsCompartmentAtTheUpdate) {
  ForEachWay([](const Way&, FramedPart& part, const QEX_var<QEXITPSReferenceFrame>& frame) {
    ASSERT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
    ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(L"E"), S_OK);
    part.Annotations.Update();
    EXPECT_EQ(StoredText(frame, "Box2"), "E-C");
    EXPECT_EQ(TextsOf(frame)[1], "E-C");
  });
}

// A frame found showing its labels is read again after each edit of what it shows: a datum relabelled
// once more, or another datum's label, rewrites it at the next update, and an unrelated update does not.
TEST_F(referenceFrames, EachRelabellingOfItsDatumsRewritesTheFrameAgain) {
  ForEachWay([](const Way&, FramedPart& part, const QEX_var<QEXITPSReferenceFrame>& frame) {
    ASSERT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
    part.Annotations.Update();
    const struct {
      const wchar_t* Second;
      const wchar_t* First;
      const char* Box1;
      const char* Box2;
    } labels[] = {{L"E", L"A", "A", "E-C"}, {L"G", L"A", "A", "G-C"}, {L"G", L"H", "H", "G-C"}};
    for (const auto& label : labels) {
      ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(label.Second), S_OK);
      ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[0])->SetLabel(label.First), S_OK);
      part.Annotations.Update();
      EXPECT_EQ(StoredText(frame, "Box1"), label.Box1);
      EXPECT_EQ(StoredText(frame, "Box2"), label.Box2);
      part.Annotations.Update();
      EXPECT_TRUE(QEXISpecObject_var(frame.Get())->IsUpToDate());
    }
  });
}

// Modifiers are kept apart from the texts that the build writes, and come back with them.
TEST_F(referenceFrames, ModifiersOutliveTheBuildOfTheTexts) {
  ForEachWay([](const Way& way, FramedPart& part, const QEX_var<QEXITPSReferenceFrame>& frame) {
    ASSERT_EQ(SetTexts(frame, L"A(M)", L"(B-C)[DV]", L"D><"), "");
    QEXISpecObject_var(frame.Get())->Update();
    EXPECT_EQ(StoredText(frame, "Box1"), "A");
    EXPECT_EQ(StoredText(frame, "Box2"), "B-C");
    ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[1])->SetLabel(L"E"), S_OK);
    part.Annotations.Update();
    if (way.Level < 2) {
      EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "E-C", "D"})) << "the stored texts";
      return;
    }
    EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A(M)", "(E-C)[DV]", "D><"}));
    EXPECT_EQ(Lines(frame), std::vector<std::string>{"[AⓂ|(E-C)[DV]|D><]"});
  });
}

TEST_F(referenceFrames, AMalformedTextLeavesTheFrameAsItWas) {
  const struct {
    const wchar_t* Box1;
    const wchar_t* Box2;
    const wchar_t* Box3;
  } cases[] = {
      {L"A-", L"", L""},      {L"(A-B", L"", L""}, {L"A)", L"", L""},     {L"A[DV]", L"", L""},
      {L"A(M)(L)", L"", L""}, {L"A", L"Q", L""},   {L"A[", L"", L""},     {L"><", L"", L""},
      {L"A", L"", L"D"},      {L"A", L"B-", L"C"}, {L"(A-B))", L"", L""}, {L"A(M)[x]", L"", L""},
  };
  for (const Way& way : kWays) {
    if (way.Level < 2) continue;  // the stored texts show no modifier
    FramedPart part;
    Follow(part, way);
    const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
    ASSERT_EQ(SetTexts(frame, L"A(L)", L"B-C", L"D"), "");
    for (const auto& test : cases) {
      SCOPED_TRACE(QEXUnicodeString(test.Box1).ConvertToChar() + "|" +
                   QEXUnicodeString(test.Box2).ConvertToChar() + "|" +
                   QEXUnicodeString(test.Box3).ConvertToChar() + " at " + NameOf(way));
      EXPECT_EQ(SetTexts(frame, test.Box1, test.Box2, test.Box3), kFailed);
      EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A(L)", "B-C", "D"}));
      EXPECT_EQ(BoxLabels(frame, 2), "B C");
    }
  }
}

TEST_F(referenceFrames, TheBuildWritesTheLabelsOfAConsistentFrame) {
  FramedPart part;
  part.SetStandardLevel(1);
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  QEXAttributes attributes(frame.Get());
  // A, B-C, D, then a fourth compartment that no text shows, and an item without a label.
  const QEXISpecObject_var items[] = {QEXISpecObject_var(part.Datums[0].Get()),
                                      QEXISpecObject_var(part.Datums[1].Get()),
                                      QEXISpecObject_var(part.Datums[2].Get()), QEXISpecObject_var(),
                                      QEXISpecObject_var(part.Datums[3].Get())};
  const int separators[] = {1, 2, 1, 1};
  for (int position = 1; position <= 5; ++position) attributes.Write(kDatums, items[position - 1], position);
  for (int position = 1; position <= 4; ++position)
    attributes.Write(kSeparators, separators[position - 1], position);
  EXPECT_EQ(QEX_var<QEXITPSPrivateBuild>(frame)->Build(), S_OK);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "B-C", "?"}));

  // One separator too many: nothing is rewritten, and the compartments cannot be read.
  attributes.Write(kSeparators, 1, 5);
  ASSERT_EQ(QEXITPSDatumSimple_var(part.Datums[0])->SetLabel(L"F"), S_OK);
  EXPECT_EQ(QEX_var<QEXITPSPrivateBuild>(frame)->Build(), E_FAIL);
  EXPECT_EQ(TextsOf(frame)[0], "A");
  QEXListValQEXBaseUnknown_var datums;
  EXPECT_EQ(frame->GetBoxDatums(1, datums), E_FAIL);
}

TEST_F(referenceFrames, AFrameTakesAnAxisSystemAndDegreesOfFreedom) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L"C"), "");
  const QEXIKEBReferenceFrame_var edited(frame);
  EXPECT_EQ(frame->SetAxisSystem(QEX_var<QEXITTRS>()), E_FAIL) << "no axis system to take away";
  const QEX_var<QEXITTRS> axis = part.Annotations.TTRS({QEXPartAuthoring::NameOf(part.Block, "Top")});
  EXPECT_EQ(edited->SetAxisSystem(axis), S_OK);
  QEX_var<QEXITTRS> read;
  EXPECT_EQ(frame->GetAxisSystem(read), S_OK);
  EXPECT_TRUE(QEXComCmp(read.Get(), axis.Get()));
  const QEXITTRSList_var list = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
  EXPECT_EQ(edited->AppendAxisSystem(nullptr), E_INVALIDARG);
  EXPECT_EQ(edited->AppendAxisSystem(list.Get()), S_OK);
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(frame->SetAxisSystem(QEX_var<QEXITTRS>()), S_OK);
  EXPECT_EQ(frame->GetAxisSystem(read), E_FAIL);

  const struct {
    int Index;
    int Value;
    HRESULT Result;
  } degrees[] = {{2, 7, S_OK}, {1, 0x3F, S_OK}, {1, 0x40, E_FAIL}, {4, 1, E_FAIL}, {0, 1, E_FAIL}};
  for (const auto& test : degrees) EXPECT_EQ(frame->SetDegreesOfFreedom(test.Index, test.Value), test.Result);
  int value = -1;
  EXPECT_EQ(frame->GetDegreesOfFreedom(2, &value), S_OK);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(frame->GetDegreesOfFreedom(1, &value), S_OK);
  EXPECT_EQ(value, 0x3F);
  EXPECT_EQ(frame->GetDegreesOfFreedom(3, &value), E_FAIL);
  EXPECT_EQ(TextsOf(frame), (std::array<std::string, 3>{"A", "B", "C"})) << "the datums stay";
}

// A plane datum alone under the international rules offers the orientation constraint only: no group
// for a situation feature or a variable distance, no feature of size for a material condition.
TEST_F(referenceFrames, AFrameIsADatumKindThatOffersTheModifiersOfItsCompartments) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"", L""), "");
  int count = -1;
  const QEXIID** kinds = nullptr;
  QEXListValQEXBaseUnknown_var modifiers;
  modifiers.Append(QEXBaseUnknown_var(frame.Get()));
  EXPECT_EQ(frame->GetBoxModifiers(1, nullptr, &kinds, modifiers), E_INVALIDARG);
  ASSERT_EQ(frame->GetBoxModifiers(1, &count, &kinds, modifiers), S_OK);
  ASSERT_EQ(count, 1);
  EXPECT_TRUE(*kinds[0] == IID_QEXITPSOrientationCstOnly);
  ASSERT_EQ(modifiers.Size(), 1);
  EXPECT_TRUE(QEX_var<QEXITPSOrientationCstOnly>(modifiers[1].Get()));
  std::free(kinds);

  const QEXIID* type = nullptr;
  const QEXIID* family = nullptr;
  QEX_var<QEXITPSPrivateAccess>(frame)->GetTypeIID(&type);
  QEX_var<QEXITPSPrivateAccess>(frame)->GetBaseTypeIID(&family);
  ASSERT_TRUE(type && family);
  EXPECT_TRUE(*type == IID_QEXITPSReferenceFrame);
  EXPECT_TRUE(*family == IID_QEXITPSDatum);
  EXPECT_TRUE(QEX_var<QEXITPSDatum>(frame));

  wchar_t* message = nullptr;
  EXPECT_EQ(frame->SetBoxTexts(L"A", nullptr, L"", &message), E_FAIL);
  EXPECT_EQ(frame->GetDatums(nullptr), E_FAIL);
}
// An item of another kind among a frame's datums (a TTRS, as stored data may hold one) is no datum: the
// frame's datum list leaves it out, where an empty item keeps its place.
TEST_F(referenceFrames, AnItemThatIsNoAnnotationIsLeftOutOfTheDatums) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
  QEX_var<QEXITTRSList> standing;
  QEX_var<QEXITTRS> ttrs;
  ASSERT_EQ(QEX_var<QEXITPS>(frame)->GetTTRS(standing.Out()), S_OK);
  ASSERT_EQ(standing->GetItem(0, ttrs.Out()), S_OK);
  ASSERT_FALSE(QEXITPSComponent_var(ttrs.Get()));
  ASSERT_EQ(QEXAttributes(frame.Get()).Write(kDatums, QEXISpecObject_var(ttrs.Get()), 2), S_OK);

  QEXITPSList_var datums;
  ASSERT_EQ(frame->GetDatums(datums.Out()), S_OK);
  ASSERT_EQ(datums->GetCount(), 3);
  for (const auto& [index, datum] : {std::pair{0, 0}, {1, 2}, {2, 3}}) {
    QEXITPSComponent_var listed;
    ASSERT_EQ(datums->GetItem(index, listed.Out()), S_OK);
    EXPECT_TRUE(QEXComCmp(listed.Get(), part.Datums[static_cast<std::size_t>(datum)].Get())) << index;
  }
}

// A datum removed from a frame leaves an empty item: the frame's datum list keeps its place, and the
// compartment's datums stop there.
TEST_F(referenceFrames, ARemovedDatumLeavesAnEmptyEntryInItsPlace) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B-C", L"D"), "");
  QEXRemoveFeature(part.Datums[1].Get(), 0);
  ASSERT_TRUE(part.Datums[1].IsNull());

  QEXITPSList_var datums;
  ASSERT_EQ(frame->GetDatums(datums.Out()), S_OK);
  const QEXITPSList_var copied = QEXITPSList_var::Adopt(QEXCreateQEXITPSList(datums.Get()));
  for (const QEXITPSList_var& list : {datums, copied}) {
    ASSERT_EQ(list->GetCount(), 4);
    for (int index = 0; index < 4; ++index) {
      QEXITPSComponent_var datum;
      ASSERT_EQ(list->GetItem(index, datum.Out()), S_OK) << index;
      if (index == 1) {
        EXPECT_EQ(datum.Get(), nullptr);
      } else {
        EXPECT_TRUE(QEXComCmp(datum.Get(), part.Datums[static_cast<std::size_t>(index)].Get())) << index;
      }
    }
    QEXITPSComponent_var beyond;
    EXPECT_EQ(list->GetItem(4, beyond.Out()), E_FAIL);
  }
  EXPECT_EQ(BoxLabels(frame, 1), "A");
  QEXListValQEXBaseUnknown_var second;
  EXPECT_EQ(frame->GetBoxDatums(2, second), E_FAIL) << "the compartment's datums stop at the empty item";
  EXPECT_TRUE(second.IsEmpty());
  EXPECT_EQ(BoxLabels(frame, 3), "D");

  // Empty entries are inserted as such only.
  EXPECT_EQ(datums->InsertItem(0, nullptr), E_INVALIDARG);
  EXPECT_EQ(datums->InsertEmptyItem(6), E_INVALIDARG);
  EXPECT_EQ(datums->InsertEmptyItem(4), S_OK);
  EXPECT_EQ(datums->GetCount(), 5);
}

// A frame made without its frame data, or lacking one of the lists its texts are written into,
// takes no texts and is left as it was.
TEST_F(referenceFrames, AFrameWithoutItsDataIsLeftAsItWas) {
  FramedPart part;
  const QEXISpecObject_var bare = QEXCreateEarlySpec(
      "bare", "QEXTPSReferenceFrame",
      QEX_var<QEXIContainer>::Adopt(QEXISpecObject_var(part.Annotations.Set().Get())->GetOwningContainer())
          .Get());
  QEXITPSList_var datums = QEXITPSList_var::Adopt(QEXCreateQEXITPSList());
  EXPECT_EQ(QEX_var<QEXITPSReferenceFrame>(bare)->GetDatums(datums.Out()), S_OK);
  EXPECT_TRUE(datums.IsNull());
  std::array<wchar_t*, 3> texts = {nullptr, nullptr, nullptr};
  EXPECT_EQ(QEX_var<QEXITPSReferenceFrame>(bare)->GetBoxTexts(&texts[0], &texts[1], &texts[2]), E_FAIL);

  for (const Way& way : kWays) {
    for (const char* leftOut :
         {"", "TTRSBloc", "FrameBloc", "DRFModifierBloc", "DRFCollectionsBloc", "DRFUnicityBloc"}) {
      SCOPED_TRACE(std::string(leftOut).append(" left out at ").append(NameOf(way)));
      FramedPart framed;
      Follow(framed, way);
      const QEX_var<QEXITPSReferenceFrame> frame = FrameWithout(framed, leftOut);
      const bool whole = *leftOut == '\0';
      EXPECT_EQ(SetTexts(frame, L"A(M)", L"(B-C)[DV]", L"D><"), whole ? "" : kFailed);
      if (whole) {
        EXPECT_EQ(BoxLabels(frame, 2), "B C") << "a frame of these blocs takes the texts";
        EXPECT_EQ(frame->SetDegreesOfFreedom(1, 7), E_FAIL) << "nor any degree of freedom";
        continue;
      }
      EXPECT_EQ(WrittenEntries(frame), 0);
      QEXListValQEXBaseUnknown_var first;
      EXPECT_EQ(frame->GetBoxDatums(1, first), E_FAIL);
    }
  }
}

// What a frame holds of its texts: its datums and separators, the modifiers kept apart from the texts,
// the TTRS it stands on and the texts it reads back (none when they cannot be read).
struct FrameState {
  std::vector<const void*> Datums;
  std::vector<int> Separators;
  std::vector<int> Modifiers;
  std::vector<const void*> TTRS;
  std::optional<std::array<std::string, 3>> Texts;
  bool operator==(const FrameState&) const = default;
};

void PrintTo(const FrameState& iState, std::ostream* oStream) {
  const auto list = [&](const auto& iValues) {
    for (const auto& value : iValues) *oStream << value << ' ';
  };
  *oStream << "datums ";
  list(iState.Datums);
  *oStream << "separators ";
  list(iState.Separators);
  *oStream << "modifiers ";
  list(iState.Modifiers);
  *oStream << "TTRS ";
  list(iState.TTRS);
  *oStream << "texts ";
  if (iState.Texts) list(*iState.Texts);
}

std::vector<int> Integers(const QEXAttributes& iAttributes, const Attribute<int>& iList) {
  std::vector<int> values(static_cast<std::size_t>(iAttributes.Size(iList)));
  for (std::size_t index = 0; index < values.size(); ++index)
    iAttributes.Read(iList, values[index], static_cast<int>(index) + 1);
  return values;
}

FrameState StateOf(const QEX_var<QEXITPSReferenceFrame>& iFrame) {
  const QEXAttributes attributes(iFrame.Get());
  FrameState state;
  for (int position = 1; position <= attributes.Size(kDatums); ++position) {
    QEXISpecObject_var datum;
    attributes.Read(kDatums, datum, position);
    state.Datums.push_back(QEXIdentityOf(datum.Get()));
  }
  state.Separators = Integers(attributes, kSeparators);
  state.Modifiers = Integers(attributes, Attribute<int>("Modifier"));
  QEXITTRSList_var ttrs;
  if (SUCCEEDED(QEX_var<QEXITPS>(iFrame)->GetTTRS(ttrs.Out())))
    for (int index = 0; index < ttrs->GetCount(); ++index) {
      QEX_var<QEXITTRS> member;
      ttrs->GetItem(index, member.Out());
      state.TTRS.push_back(QEXIdentityOf(member.Get()));
    }
  std::array<wchar_t*, 3> texts{};
  if (SUCCEEDED(iFrame->GetBoxTexts(&texts[0], &texts[1], &texts[2]))) {
    state.Texts.emplace();
    for (std::size_t box = 0; box < texts.size(); ++box)
      (*state.Texts)[box] = texts[box] ? QEXTakeWideText(texts[box]).ConvertToChar() : "(null)";
  }
  return state;
}

// Texts that a frame cannot take leave everything it holds as it was, whatever step refuses them:
// the frame taking its new TTRS, after the texts were read, or reading them.
TEST_F(referenceFrames, AFrameThatCannotTakeItsTextsKeepsItsDatumsModifiersAndTTRS) {
  const Attribute<int> modifiers("Modifier");
  const struct {
    const char* Name;
    std::function<QEX_var<QEXITPSReferenceFrame>(FramedPart&)> Stage;
  } cases[] = {
      {"a frame that cannot stand on a TTRS",
       [&](FramedPart& ioPart) {
         // A, then B in the second compartment, A at its least material condition.
         const QEX_var<QEXITPSReferenceFrame> frame = FrameWithout(ioPart, "TTRSBloc");
         QEXAttributes attributes(frame.Get());
         EXPECT_EQ(attributes.Write(kDatums, QEXISpecObject_var(ioPart.Datums[0].Get()), 1), S_OK);
         EXPECT_EQ(attributes.Write(kDatums, QEXISpecObject_var(ioPart.Datums[1].Get()), 2), S_OK);
         EXPECT_EQ(attributes.Write(kSeparators, 1, 1), S_OK);
         EXPECT_EQ(attributes.Write(modifiers, 3, 1), S_OK);
         EXPECT_EQ(attributes.Write(modifiers, 0, 2), S_OK);
         return frame;
       }},
      {"a datum that stands on nothing",
       [](FramedPart& ioPart) {
         const QEX_var<QEXITPSReferenceFrame> frame = ioPart.Frame();
         EXPECT_EQ(SetTexts(frame, L"A(L)", L"B-C", L"D"), "");
         const auto none = QEXITTRSList_var::Adopt(QEXCreateQEXITTRSList());
         EXPECT_EQ(QEX_var<QEXITPS>(ioPart.Datums[3])->SetTTRS(none.Get()), S_OK);
         return frame;
       }},
      {"a removed datum",
       [](FramedPart& ioPart) {
         const QEX_var<QEXITPSReferenceFrame> frame = ioPart.Frame();
         EXPECT_EQ(SetTexts(frame, L"A(L)", L"B-C", L"D"), "");
         QEXRemoveFeature(ioPart.Datums[3].Get(), 0);
         return frame;
       }},
  };
  for (const Way& way : kWays) {
    for (const auto& test : cases) {
      SCOPED_TRACE(std::string(test.Name).append(" at ").append(NameOf(way)));
      FramedPart part;
      Follow(part, way);
      const QEX_var<QEXITPSReferenceFrame> frame = test.Stage(part);
      const FrameState before = StateOf(frame);
      ASSERT_FALSE(before.Datums.empty());
      EXPECT_EQ(SetTexts(frame, L"A(M)", L"D", L""), kFailed);
      EXPECT_EQ(StateOf(frame), before);
    }
  }
}

// Texts emptied on purpose give an empty frame: no datum, no modifier, no TTRS to stand on.
TEST_F(referenceFrames, EmptiedTextsLeaveAnEmptyFrame) {
  ForEachWay([](const Way& way, FramedPart&, const QEX_var<QEXITPSReferenceFrame>& frame) {
    ASSERT_EQ(SetTexts(frame, L"A(L)", L"B-C", L"D><"), "");
    ASSERT_EQ(StateOf(frame).TTRS.size(), 1u);
    EXPECT_EQ(SetTexts(frame, L"", L"", L""), "");
    const std::string empty = way.Level < 2 ? "" : "(null)";
    FrameState emptied;
    emptied.Texts = {empty, empty, empty};
    EXPECT_EQ(StateOf(frame), emptied);
    QEXListValQEXBaseUnknown_var datums;
    EXPECT_EQ(frame->GetBoxDatums(1, datums), E_FAIL);
  });
}

// A compartment that cannot be read fails the whole read: the texts read are freed, not handed out.
TEST_F(referenceFrames, AFailedReadHandsOutNoText) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L"C"), "");
  QEXAttributes(frame.Get()).Unset(Attribute<QEXISpecObject_var>("Box2"));
  std::array<wchar_t*, 3> texts = {nullptr, nullptr, nullptr};
  EXPECT_EQ(frame->GetBoxTexts(&texts[0], &texts[1], &texts[2]), E_FAIL);
  EXPECT_EQ(texts, (std::array<wchar_t*, 3>{nullptr, nullptr, nullptr}));
  EXPECT_EQ(frame->GetBoxTexts(&texts[0], nullptr, &texts[2]), E_FAIL);
}

// A removed frame answers nothing but the failure of an unbound extension.
TEST_F(referenceFrames, ARemovedFrameAnswersNothing) {
  FramedPart part;
  const QEX_var<QEXITPSReferenceFrame> frame = part.Frame();
  ASSERT_EQ(SetTexts(frame, L"A", L"B", L""), "");
  const QEX_var<QEXITPSReferenceFrame> held(frame.Get());
  QEXRemoveFeature(QEXISpecObject_var(frame.Get()).Get(), 0);
  int count = -1;
  const QEXIID** kinds = nullptr;
  QEXListValQEXBaseUnknown_var modifiers;
  EXPECT_EQ(held->GetBoxModifiers(1, &count, &kinds, modifiers), E_FAIL);
  EXPECT_EQ(kinds, nullptr);
  QEXITPSList_var datums;
  EXPECT_EQ(held->GetDatums(datums.Out()), E_FAIL);
  EXPECT_EQ(held->SetDegreesOfFreedom(1, 7), E_FAIL);
  wchar_t* message = nullptr;
  EXPECT_EQ(held->SetBoxTexts(L"A", L"", L"", &message), E_FAIL);
}
}  // namespace
