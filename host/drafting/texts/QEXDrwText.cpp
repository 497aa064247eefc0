/*
 * Keeps drafting texts whose string may show linked parameters, lays them out in lines, and
 * creates or copies them in views. The stored string holds one link character for each parameter,
 * and the parameter list holds the parameters in the same order, so whatever changes one must
 * change the other. Reading replaces the link characters by the parameters' values, and the lines
 * and the extent are worked out from that result. Insertion works in two steps: the insertion
 * point and the length to replace are stored first, and the next insertion uses them and moves the
 * point on.
 */
#include "QEXDrwText.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "drafting/QEXDrwAnnotRepServices.h"
#include "drafting/elements/QEXDrwElement.h"
#include "drafting/views/QEXDrwView.h"
#include "features/QEXFeature.h"
#include "knowledge/QEXICkeParm.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
namespace attr {
// The stored string: a linked parameter stands as one object replacement character.
inline constexpr Attribute<QEXUnicodeString> Text{"Text"};
// The linked parameters, one a replacement character, in order.
inline constexpr Attribute<QEXISpecObject_var> Parameters{"Parameters"};
inline constexpr Attribute<QEXUnicodeString> FontName{"FontName"};
inline constexpr Attribute<double> FontSize{"FontSize"};
inline constexpr Attribute<int> AnchorPoint{"AnchorPoint"};
// 0 stands for no wrapping; any other value wraps at WrappingWidth, which is ignored otherwise.
inline constexpr Attribute<int> WrappingMode{"WrappingMode"};
inline constexpr Attribute<double> WrappingWidth{"WrappingWidth"};
// The insertion point (a position from 1; 0 stands for 1) and how many characters the next insertion
// replaces.
inline constexpr Attribute<int> InsertAt{"InsertAt"};
// Counted in stored characters, so a link counts as one however long its value is. An insertion
// sets it back to 0.
inline constexpr Attribute<int> ReplaceLength{"ReplaceLength"};
// Text settings, as pairs of a code and its value.
inline constexpr Attribute<int> Settings{"Settings"};
// What title a view-name text is.
inline constexpr Attribute<int> TitleKind{"TitleKind"};
}  // namespace attr

// The two items declared with true are lists, read and written by a position that starts at 1.
constexpr QEXItemDecl kTextItems[] = {{QEXItemKind::String, attr::Text.Name()},
                                      {QEXItemKind::String, attr::FontName.Name()},
                                      {QEXItemKind::Double, attr::FontSize.Name()},
                                      {QEXItemKind::Double, attr::WrappingWidth.Name()},
                                      {QEXItemKind::Integer, attr::AnchorPoint.Name()},
                                      {QEXItemKind::Integer, attr::WrappingMode.Name()},
                                      {QEXItemKind::Integer, attr::InsertAt.Name()},
                                      {QEXItemKind::Integer, attr::ReplaceLength.Name()},
                                      {QEXItemKind::Integer, attr::TitleKind.Name()},
                                      {QEXItemKind::Integer, attr::Settings.Name(), true},
                                      {QEXItemKind::Object, attr::Parameters.Name(), true}};

constexpr wchar_t kLinkCharacter = L'\uFFFC';
constexpr wchar_t kLineBreak = L'\n';
constexpr wchar_t kBlank = L' ';
// The text's metrics, those of lettering of type B (ISO 3098): a character is 0.6 of the font size
// wide, and lines stand 1.6 font sizes apart.
constexpr double kCharacterWidth = 0.6;
constexpr double kLineSpacing = 1.6;
constexpr double kDefaultFontSize = 3.5;

// An estimate from the number of characters alone, not from the glyphs of the font: 9 characters
// at size 3.5 are 18.9 mm wide.
double WidthOf(const std::wstring& iLine, double iFontSize) {
  return static_cast<double>(iLine.size()) * iFontSize * kCharacterWidth;
}

// The displayed string: each link shows its parameter's value (nothing for a parameter gone).
HRESULT Displayed(QEXISpecObject& iText, std::wstring& oString) {
  const QEXAttributes attributes(&iText);
  QEXUnicodeString stored;
  QEX_TRY(attributes.Read(attr::Text, stored));
  oString.clear();
  // The n-th link character belongs to the n-th parameter. The count goes up even when a parameter
  // cannot be read, so that the links after it still find their own.
  int link = 0;
  for (const wchar_t character : stored.Wide()) {
    if (character != kLinkCharacter) {
      oString.push_back(character);
      continue;
    }
    QEXISpecObject_var parameter;
    attributes.Read(attr::Parameters, parameter, ++link);
    QEXUnicodeString value;
    if (const QEXICkeParm_var linked(parameter.Get());
        !linked.IsNull() && SUCCEEDED(linked->GetValueText(value)))
      oString += value.Wide();
  }
  return S_OK;
}

// The lines of one paragraph, wrapped at blanks within the width (none: no limit).
void Wrap(const std::wstring& iParagraph, double iWidth, double iFontSize,
          std::vector<std::wstring>& ioLines) {
  // A paragraph that fits is kept whole, and an empty one still gives one empty line.
  if (iWidth <= 0.0 || WidthOf(iParagraph, iFontSize) <= iWidth) {
    ioLines.push_back(iParagraph);
    return;
  }
  std::wstring line;
  // Tells a line that holds an empty first word from one that holds nothing yet. Without it a
  // blank at the start of the paragraph would be lost.
  bool started = false;
  std::size_t from = 0;
  // The bound is inclusive so that a blank at the very end gives one more, empty word and is kept.
  while (from <= iParagraph.size()) {
    const std::size_t blank = std::min(iParagraph.find(kBlank, from), iParagraph.size());
    const std::wstring word = iParagraph.substr(from, blank - from);
    const std::wstring candidate = started ? line + kBlank + word : word;
    // The first word is taken whatever its width, so a word is never split and may stick out
    // beyond the width. At size 3.5 and a width of 21 mm, "tolerance zone" would take 29.4 mm and
    // becomes "tolerance" (18.9 mm) and "zone"; the blank at the break belongs to neither line.
    if (!started || WidthOf(candidate, iFontSize) <= iWidth) {
      line = candidate;
    } else {
      ioLines.push_back(line);
      line = word;
    }
    started = true;
    from = blank + 1;
  }
  ioLines.push_back(line);
}

// The displayed lines of a text, as QEXDrwAnnotRepServices gives them.
HRESULT LinesOf(QEXISpecObject& iText, std::vector<std::wstring>& oLines) {
  oLines.clear();
  std::wstring string;
  // Links are replaced before the string is split, so a parameter's value takes part in the
  // wrapping, and a line break in it starts a new line.
  QEX_TRY(Displayed(iText, string));
  const QEXAttributes attributes(&iText);
  int mode = 0;
  double width = 0.0;
  double fontSize = kDefaultFontSize;
  QEX_TRY(attributes.Read(attr::WrappingMode, mode));
  QEX_TRY(attributes.Read(attr::WrappingWidth, width));
  QEX_TRY(attributes.Read(attr::FontSize, fontSize));
  std::size_t from = 0;
  // Stops after the piece that reaches the end of the string. "a" with a line break behind it
  // therefore gives two lines, the second empty, and an empty string gives one empty line.
  while (true) {
    const std::size_t end = std::min(string.find(kLineBreak, from), string.size());
    Wrap(string.substr(from, end - from), mode != 0 ? width : 0.0, fontSize, oLines);
    if (end == string.size()) break;
    from = end + 1;
  }
  return S_OK;
}

// The width is that of the widest line, and the height counts a full line spacing for each line:
// two lines at size 3.5 are 11.2 mm high.
HRESULT TextExtent(QEXISpecObject& iText, double& oWidth, double& oHeight) {
  std::vector<std::wstring> lines;
  QEX_TRY(LinesOf(iText, lines));
  double fontSize = kDefaultFontSize;
  QEX_TRY(QEXAttributes(&iText).Read(attr::FontSize, fontSize));
  oWidth = 0.0;
  for (const std::wstring& line : lines) oWidth = std::max(oWidth, WidthOf(line, fontSize));
  oHeight = static_cast<double>(lines.size()) * fontSize * kLineSpacing;
  return S_OK;
}

void DeclareTextKind() {
  // The static makes the declaration run once, at the first text created; later calls do nothing.
  static const bool declared = [] {
    QEXDeclareDrwElementKind({kQEXDrwTextLateType, kTextItems, &TextExtent});
    return true;
  }();
  (void)declared;
}

// The number of links in the first characters of the stored string.
int LinksBefore(const std::wstring& iStored, std::size_t iCount) {
  // iCount must not exceed the length of the string, as the range would run past its end.
  return static_cast<int>(
      std::count(iStored.begin(), iStored.begin() + static_cast<long>(iCount), kLinkCharacter));
}

bool IsText(QEXBaseUnknown* iObject) {
  const QEXISpecObject_var text(iObject);
  return !text.IsNull() && QEXFeature::From(text.Get()) && text->GetType() == kQEXDrwTextLateType;
}

template <class Value>
HRESULT ReadOf(const QEXISpecObject_var& iText, const Attribute<Value>& iAttribute, Value& oValue) {
  // The null test lets callers pass the result of Feature() straight in, and a missing feature
  // becomes E_FAIL.
  return iText.IsNull() ? E_FAIL : QEXAttributes(iText.Get()).Read(iAttribute, oValue);
}

template <class Value>
HRESULT WriteOf(const QEXISpecObject_var& iText, const Attribute<Value>& iAttribute, const Value& iValue) {
  if (iText.IsNull()) return E_FAIL;
  QEXAttributes attributes(iText.Get());
  return attributes.Write(iAttribute, iValue);
}

// Where the setting of that code stands in the text's settings (its code's position); 0 for none.
int SettingOf(const QEXISpecObject_var& iText, int iCode) {
  const QEXAttributes attributes(iText.Get());
  const int size = attributes.Size(attr::Settings);
  // Codes stand at odd positions and their values right behind them. In the list 7, 1, 9, 0 the
  // code 9 is found at position 3 and its value at 4. A value is not mistaken for a code, because
  // the loop steps by two.
  for (int position = 1; position + 1 <= size; position += 2) {
    int code = 0;
    if (SUCCEEDED(attributes.Read(attr::Settings, code, position)) && code == iCode) return position;
  }
  return 0;
}

// A text's link to the parameter at a position of its list, read at each call.
class QEXDrwParmLink final : public QEXObjectWith<QEXIDrwParmLink> {
 public:
  // The link keeps a position, not a parameter. If the list changes later, it answers with
  // whatever stands at that position then.
  QEXDrwParmLink(QEXISpecObject_var iText, int iPosition)
      : QEXObjectWith(QEXLateType::Declare("QEXDrwParmLink")),
        _text(std::move(iText)),
        _position(iPosition) {}

  HRESULT GetParameter(int iRole, QEXBaseUnknown** oParameter) override {
    if (!oParameter || iRole != static_cast<int>(QEXDrwParmLinkRole::Shown)) return E_INVALIDARG;
    *oParameter = nullptr;
    QEXISpecObject_var parameter;
    if (_text.IsNull() || FAILED(QEXAttributes(_text.Get()).Read(attr::Parameters, parameter, _position)) ||
        parameter.IsNull())
      return E_FAIL;
    *oParameter = QEXBaseUnknown_var(parameter.Get()).Detach();
    return S_OK;
  }

 private:
  QEXISpecObject_var _text;
  int _position;
};

// A length a text's size or wrapping width can take.
bool IsLength(double iMillimetres) {
  // The comparison also refuses a value that is not a number, and isfinite refuses infinity.
  return iMillimetres > 0.0 && std::isfinite(iMillimetres);
}
}  // namespace

HRESULT QEXCreateDrwText(QEXBaseUnknown* iView, const QEXUnicodeString& iString,
                         const QEXMathPoint2D& iPosition, QEXISpecObject_var& oText) {
  // The kind must be known before an element of it is created, since its items and its extent
  // function come with the declaration.
  DeclareTextKind();
  QEXISpecObject_var text;
  QEX_TRY(QEXCreateDrwElement(iView, kQEXDrwTextLateType, "Text", iPosition, text));
  QEXAttributes attributes(text.Get());
  const QEXIDrwText_var drafted(text.Get());
  // The string is set last, with a refresh, so that the refresh already finds the font and its
  // size. The insertion point starts before the first character.
  const bool made = SUCCEEDED(attributes.Write(attr::FontSize, kDefaultFontSize)) &&
                    SUCCEEDED(attributes.Write(attr::FontName, QEXUnicodeString(kQEXIsoDraftingFontName))) &&
                    SUCCEEDED(attributes.Write(attr::InsertAt, 1)) && !drafted.IsNull() &&
                    SUCCEEDED(drafted->SetString(iString, 0, 1));
  if (!made) {
    // A text that is only half set up is taken out of the model again, and oText is left alone.
    QEXFeature::From(text.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  oText = text;
  return S_OK;
}

HRESULT QEXDrwAnnotRepServices::GetTextSubstringsAccordingToWrapping(QEXBaseUnknown* iText,
                                                                     QEXListValQEXUnicodeString& oLines) {
  const QEXISpecObject_var text(iText);
  // An object without the text interface is a wrong argument; one that has it but is not a text
  // feature of this kind fails with E_FAIL.
  if (text.IsNull() || QEXIDrwText_var(iText).IsNull()) return E_INVALIDARG;
  if (!IsText(iText)) return E_FAIL;
  std::vector<std::wstring> lines;
  QEX_TRY(LinesOf(*text, lines));
  oLines = QEXListValQEXUnicodeString();
  for (const std::wstring& line : lines) oLines.Append(QEXUnicodeString(line));
  return S_OK;
}

// Null when the target is not a feature. The methods below turn that into E_FAIL.
QEXISpecObject_var QEXDrwText::Feature() const {
  QEXISpecObject_var text(&Target());
  return QEXFeature::From(text.Get()) ? text : QEXISpecObject_var();
}

// ---- QEXIDrwText

HRESULT QEXDrwText::GetString(QEXUnicodeString& oString) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  std::wstring string;
  QEX_TRY(Displayed(*text, string));
  oString = QEXUnicodeString(string);
  return S_OK;
}

// Replaces everything from position iFrom on. 0 and 1 both replace the whole string; with "ABCDE"
// stored, setting "xy" from 3 gives "ABxy". From one past the end, the string is appended.
HRESULT QEXDrwText::SetString(const QEXUnicodeString& iString, int iFrom, int iRefresh) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  QEXAttributes attributes(text.Get());
  QEXUnicodeString stored;
  QEX_TRY(attributes.Read(attr::Text, stored));
  const int length = stored.GetLengthInChar();
  if (iFrom < 0 || iFrom > length + 1) return E_INVALIDARG;
  const std::size_t kept = iFrom == 0 ? 0 : static_cast<std::size_t>(iFrom - 1);
  // The links among the characters replaced go; a link character given in the string is plain text.
  const int links = LinksBefore(stored.Wide(), kept);
  const QEX_var<QEXISpecAttrAccess> access(text.Get());
  // Items behind the last link kept are removed at the same position again and again, because the
  // list closes up after each removal. This keeps one parameter for each link character that
  // stays.
  const QEXISpecAttrKey* key = access->GetAttrKey(attr::Parameters.Name());
  while (key && access->GetListSize(key) > links) QEX_TRY(access->RemoveListItem(key, links + 1));
  std::wstring replaced = stored.Wide().substr(0, kept);
  for (const wchar_t character : iString.Wide())
    replaced.push_back(character == kLinkCharacter ? kBlank : character);
  QEX_TRY(attributes.Write(attr::Text, QEXUnicodeString(replaced)));
  // Callers that change more of the text afterwards pass 0 and leave the refresh to their last
  // step.
  return iRefresh != 0 ? Refresh() : S_OK;
}

HRESULT QEXDrwText::GetWrappingMode(int& oMode) {
  return ReadOf(Feature(), attr::WrappingMode, oMode);
}

HRESULT QEXDrwText::GetWrappingWidth(double& oMillimetres) {
  return ReadOf(Feature(), attr::WrappingWidth, oMillimetres);
}

HRESULT QEXDrwText::SetWrappingWidth(double iMillimetres) {
  // A missing feature is reported before a bad length.
  if (!IsLength(iMillimetres)) return Feature().IsNull() ? E_FAIL : E_INVALIDARG;
  QEX_TRY(WriteOf(Feature(), attr::WrappingWidth, iMillimetres));
  return Refresh();
}

HRESULT QEXDrwText::SetWrappingMode(int iMode) {
  QEX_TRY(WriteOf(Feature(), attr::WrappingMode, iMode));
  return Refresh();
}

// ---- QEXIDftText

HRESULT QEXDrwText::SetParameterLink(QEXBaseUnknown* iParameter) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  if (iParameter) {
    const QEXICkeParm_var parameter(iParameter);
    if (parameter.IsNull()) return E_INVALIDARG;
    // The old string and its links go first, and then the insertion point is put back to 1, as it
    // may lie beyond the end of the emptied string. The insertion does the only refresh.
    QEX_TRY(SetString("", 0, 0));
    QEX_TRY(SetInsertionPoint(1, 0, 0));
    return InsertParameterLink(parameter.Get());
  }
  // The parameters' values stay as plain characters.
  QEXUnicodeString shown;
  // The shown string must be read before it is set, because setting it removes the parameters that
  // supply the values.
  QEX_TRY(GetString(shown));
  return SetString(shown, 0, 1);
}

HRESULT QEXDrwText::GetParameterLinks(QEXListValQEXBaseUnknown_var& ioParameters) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  const QEXAttributes attributes(text.Get());
  // Parameters that cannot be read are skipped, so a place in the result need not be the position
  // in the text's own list. The result is added to what the caller's list already holds.
  const int size = attributes.Size(attr::Parameters);
  for (int position = 1; position <= size; ++position) {
    QEXISpecObject_var parameter;
    if (SUCCEEDED(attributes.Read(attr::Parameters, parameter, position)) && !parameter.IsNull())
      ioParameters.Append(QEXBaseUnknown_var(parameter.Get()));
  }
  return S_OK;
}

// ---- QEXIDrwTextProperties

HRESULT QEXDrwText::GetFontName(QEXUnicodeString& oName) {
  return ReadOf(Feature(), attr::FontName, oName);
}

HRESULT QEXDrwText::SetFontName(const QEXUnicodeString& iName) {
  return WriteOf(Feature(), attr::FontName, iName);
}

HRESULT QEXDrwText::GetFontSize(double& oMillimetres) {
  return ReadOf(Feature(), attr::FontSize, oMillimetres);
}

HRESULT QEXDrwText::SetFontSize(double iMillimetres) {
  if (!IsLength(iMillimetres)) return Feature().IsNull() ? E_FAIL : E_INVALIDARG;
  QEX_TRY(WriteOf(Feature(), attr::FontSize, iMillimetres));
  return Refresh();
}

HRESULT QEXDrwText::GetAnchorPoint(int& oCode) {
  return ReadOf(Feature(), attr::AnchorPoint, oCode);
}

HRESULT QEXDrwText::SetAnchorPoint(int iCode) {
  // Stored without a refresh; the lines and the extent computed above do not depend on the anchor.
  return WriteOf(Feature(), attr::AnchorPoint, iCode);
}

HRESULT QEXDrwText::Refresh() {
  const QEXIDrwAnnotationComponent_var component(&Target());
  return Feature().IsNull() || component.IsNull() ? E_FAIL : component->Refresh();
}

// ---- QEXIDrwSubString

HRESULT QEXDrwText::SetInsertionPoint(int iPosition, int iLength, int iReserved) {
  int length = 0;
  QEX_TRY(GetLength(length));
  // The range must lie inside the stored string, and the position one past its end is allowed for
  // appending. With 5 characters, position 4 with length 2 is accepted and with length 3 refused.
  if (iPosition < 1 || iPosition > length + 1 || iLength < 0 || iPosition + iLength > length + 1)
    return E_INVALIDARG;
  // The feature is not null here, as GetLength has just succeeded on it.
  QEXAttributes attributes(Feature().Get());
  QEX_TRY(attributes.Write(attr::InsertAt, iPosition));
  return attributes.Write(attr::ReplaceLength, iLength);
}

// Puts a piece at the stored insertion point, in place of the characters marked for replacement.
// For "a", link P, "b", link Q, with position 2 and length 1, P is removed from the list, the new
// parameter becomes item 1, Q stays item 2, and the next insertion point is 3. The piece must hold
// a link character exactly when iParameter is given, or the string and the list no longer match.
HRESULT QEXDrwText::Insert(const std::wstring& iPiece, QEXICkeParm* iParameter) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  QEXAttributes attributes(text.Get());
  QEXUnicodeString stored;
  int at = 1;
  int replacing = 0;
  QEX_TRY(attributes.Read(attr::Text, stored));
  QEX_TRY(attributes.Read(attr::InsertAt, at));
  QEX_TRY(attributes.Read(attr::ReplaceLength, replacing));
  std::wstring string = stored.Wide();
  // The stored point is limited to the present string, because SetString may have shortened it
  // since the point was set. The same holds for the length on the next line.
  const std::size_t from = std::min(static_cast<std::size_t>(std::max(at, 1) - 1), string.size());
  const std::size_t count = std::min(static_cast<std::size_t>(replacing), string.size() - from);
  const QEX_var<QEXISpecAttrAccess> access(text.Get());
  const QEXISpecAttrKey* key = access->GetAttrKey(attr::Parameters.Name());
  // Counted in the old string, before the replacement below changes it.
  const int linksBefore = LinksBefore(string, from);
  // The links replaced go, then the new one takes its place among the others.
  for (int link = LinksBefore(string, from + count) - linksBefore; link > 0; --link)
    QEX_TRY(access->RemoveListItem(key, linksBefore + 1));
  if (iParameter) QEX_TRY(access->InsertListItem(key, iParameter, linksBefore + 1));
  string.replace(from, count, iPiece);
  QEX_TRY(attributes.Write(attr::Text, QEXUnicodeString(string)));
  // The point moves behind the piece, so that pieces inserted one after another stand in the order
  // of the calls. The length set back to 0 keeps the next one from replacing anything.
  QEX_TRY(attributes.Write(attr::InsertAt, static_cast<int>(from + iPiece.size()) + 1));
  QEX_TRY(attributes.Write(attr::ReplaceLength, 0));
  return Refresh();
}

HRESULT QEXDrwText::InsertParameterLink(QEXICkeParm* iParameter) {
  if (!iParameter) return E_INVALIDARG;
  // The list of parameters stores objects of this interface, so a parameter without it cannot be
  // linked.
  if (QEXISpecObject_var(iParameter).IsNull()) return E_INVALIDARG;
  return Insert(std::wstring(1, kLinkCharacter), iParameter);
}

HRESULT QEXDrwText::InsertText(const QEXUnicodeString& iText) {
  std::wstring piece = iText.Wide();
  // A link character with no parameter behind it would take the parameter of the next link, so
  // those in the given text become blanks.
  std::replace(piece.begin(), piece.end(), kLinkCharacter, kBlank);
  return Insert(piece, nullptr);
}

HRESULT QEXDrwText::GetLength(int& oLength) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  QEXUnicodeString stored;
  QEX_TRY(QEXAttributes(text.Get()).Read(attr::Text, stored));
  // This is the length of the stored string, which the insertion point refers to. The string that
  // GetString returns can be longer or shorter, as each link counts as one character here.
  oLength = stored.GetLengthInChar();
  return S_OK;
}

HRESULT QEXDrwText::GetSetting(int& ioCode, int& oValue) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  const int position = SettingOf(text, ioCode);
  oValue = 0;
  // A code that was never set is not an error: the value is 0 and the result S_OK.
  return position == 0 ? S_OK : QEXAttributes(text.Get()).Read(attr::Settings, oValue, position + 1);
}

HRESULT QEXDrwText::SetSetting(int& ioCode, int& ioValue) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  QEXAttributes attributes(text.Get());
  // A known code keeps its place and only its value changes, so a code does not appear twice. A
  // new pair goes to the end: with 4 entries, the code takes position 5 and the value 6.
  if (const int position = SettingOf(text, ioCode); position != 0)
    return attributes.Write(attr::Settings, ioValue, position + 1);
  const int size = attributes.Size(attr::Settings);
  QEX_TRY(attributes.Write(attr::Settings, ioCode, size + 1));
  return attributes.Write(attr::Settings, ioValue, size + 2);
}

// ---- QEXIDftComplexText

HRESULT QEXDrwText::SetText(const wchar_t* iText) {
  if (!iText) return E_INVALIDARG;
  // The whole string is replaced, and the links with it.
  return SetString(QEXUnicodeString(iText), 0, 1);
}

HRESULT QEXDrwText::GetText(wchar_t** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  QEXUnicodeString shown;
  QEX_TRY(GetString(shown));
  *oText = shown.NewWideCopy();
  return *oText ? S_OK : E_OUTOFMEMORY;
}

// ---- QEXIDrwParmLinks

HRESULT QEXDrwText::GetLinks(QEXListValQEXBaseUnknown_var& ioLinks) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  const int size = QEXAttributes(text.Get()).Size(attr::Parameters);
  // One link for each position, even where the parameter cannot be read; such a link fails only
  // when it is asked for its parameter.
  for (int position = 1; position <= size; ++position)
    ioLinks.Append(QEXBaseUnknown_var(QEXIDrwParmLink_var::Adopt(new QEXDrwParmLink(text, position)).Get()));
  return S_OK;
}

// ---- QEXIDrwParmLinksMediator

HRESULT QEXDrwText::SetParameters(const QEXListValQEXBaseUnknown_var& iParameters) {
  const QEXISpecObject_var text = Feature();
  if (text.IsNull()) return E_FAIL;
  QEXAttributes attributes(text.Get());
  // Fewer parameters than links are accepted, and the links beyond them keep theirs. More are
  // refused, since no link character would show them.
  if (iParameters.Size() > attributes.Size(attr::Parameters)) return E_INVALIDARG;
  // All of them are checked before the first is written, so a wrong one leaves the list as it was.
  for (const QEXBaseUnknown_var& parameter : iParameters)
    if (QEXICkeParm_var(parameter.Get()).IsNull() || QEXISpecObject_var(parameter.Get()).IsNull())
      return E_INVALIDARG;
  for (int position = 1; position <= iParameters.Size(); ++position)
    QEX_TRY(attributes.Write(attr::Parameters, QEXISpecObject_var(iParameters[position].Get()), position));
  return S_OK;
}

// ---- The view's factory

HRESULT QEXDrwViewFactory::CreateText(QEXBaseUnknown** oText, const QEXUnicodeString& iString, double iX,
                                      double iY) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  QEXISpecObject_var text;
  const HRESULT made = QEXCreateDrwText(&Target(), iString, {iX, iY}, text);
  // A wrong argument reported by the creation is passed on as E_FAIL; E_INVALIDARG from here means
  // only that oText is null.
  if (FAILED(made)) return made == E_INVALIDARG ? E_FAIL : made;
  *oText = QEXBaseUnknown_var(text.Get()).Detach();
  return S_OK;
}

HRESULT QEXDrwViewFactory::CreateViewNameText(int iKind, QEXICkeParm* iName, QEXBaseUnknown* iReserved,
                                              QEXBaseUnknown** oText) {
  if (!oText || !iName) return E_INVALIDARG;
  *oText = nullptr;
  QEXISpecObject_var text;
  QEX_TRY(QEXCreateDrwText(&Target(), "", {}, text));
  QEXAttributes attributes(text.Get());
  const QEXIDftText_var linked(text.Get());
  // The steps run in this order and stop at the first failure. The text is then removed from the
  // model, so the view does not keep a title without its link, and the caller gets E_INVALIDARG
  // whatever the cause.
  if (FAILED(attributes.Write(attr::TitleKind, iKind)) || FAILED(linked->SetParameterLink(iName)) ||
      FAILED(QEXDrwViewKeepViewText(&Target(), text.Get()))) {
    QEXFeature::From(text.Get())->RemoveFromModel(false);
    return E_INVALIDARG;
  }
  *oText = QEXBaseUnknown_var(text.Get()).Detach();
  return S_OK;
}

// ---- The view's copies of texts

HRESULT QEXDrwViewDuplicator::Duplicate(QEXBaseUnknown* iAnnotation, QEXBaseUnknown** oCopy, int) {
  if (!oCopy || !iAnnotation) return E_INVALIDARG;
  *oCopy = nullptr;
  const QEXIDrwText_var original(iAnnotation);
  const QEXIDrwAnnotation_var placed(iAnnotation);
  const QEXIDrwTextProperties_var font(iAnnotation);
  if (!original || !placed || !font || !IsText(iAnnotation)) return E_FAIL;
  QEXUnicodeString string;
  double x = 0.0;
  double y = 0.0;
  QEXUnicodeString fontName;
  double fontSize = 0.0;
  int anchor = 0;
  // This is the string as shown, so linked values become plain characters in the copy, which has
  // no links. Everything is read before the copy is created, so a failed read leaves nothing to
  // remove.
  QEX_TRY(original->GetString(string));
  QEX_TRY(placed->GetPosition(x, y));
  QEX_TRY(font->GetFontName(fontName));
  QEX_TRY(font->GetFontSize(fontSize));
  QEX_TRY(font->GetAnchorPoint(anchor));
  QEXISpecObject_var text;
  if (FAILED(QEXCreateDrwText(&Target(), string, {x, y}, text))) return E_FAIL;
  const QEXIDrwTextProperties_var copied(text.Get());
  // The new text starts with the default font and size, which are replaced here. If one of these
  // fails, the copy is removed and oCopy stays null.
  if (FAILED(copied->SetFontName(fontName)) || FAILED(copied->SetFontSize(fontSize)) ||
      FAILED(copied->SetAnchorPoint(anchor))) {
    QEXFeature::From(text.Get())->RemoveFromModel(false);
    return E_FAIL;
  }
  *oCopy = QEXBaseUnknown_var(text.Get()).Detach();
  return S_OK;
}

// QEXDrwText answers seven interfaces of a text, each through a tie of its own. The last two ties
// belong to the view, whose factory and duplicator create texts in it.
QEX_TIE(QEXDrwText, QEXIDrwText, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDftText, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDrwTextProperties, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDrwSubString, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDftComplexText, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDrwParmLinks, kQEXDrwTextLateType);
QEX_TIE(QEXDrwText, QEXIDrwParmLinksMediator, kQEXDrwTextLateType);
QEX_TIE(QEXDrwViewFactory, QEXIDrwAnnotationFactory, kQEXDrwViewLateType);
QEX_TIE(QEXDrwViewDuplicator, QEXIDftAnnotDuplicator, kQEXDrwViewLateType);
