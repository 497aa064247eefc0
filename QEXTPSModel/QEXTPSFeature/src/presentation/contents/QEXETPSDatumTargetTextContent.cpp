/*
 * Fills the three text fields of a datum target from its drafting side: the label, then the one or
 * two sizes that its size text holds. A circular size gets the diameter symbol in front.
 */
#include "drafting/QEXIDrwDatumTarget.h"
#include "presentation/contents/QEXTPSKindTextContents.h"

namespace {
constexpr int kFieldCount = 3;
enum Field : int { kLabel = 0, kFirstSize = 1, kSecondSize = 2 };
}  // namespace

HRESULT QEXETPSDatumTargetTextContent::GetKind(QEXUnicodeString& oKind, int* oVersion) {
  return Kind("TARGET", oKind, oVersion);
}

HRESULT QEXETPSDatumTargetTextContent::GetFields(QEXUnicodeString** oFields, int* oCount) {
  std::unique_ptr<QEXUnicodeString[]> fields = NewFields(kFieldCount);
  QEXUnicodeString* field = fields.get();
  const QEXIDrwDatumTarget_var target(&Object());
  HRESULT result = E_FAIL;
  if (target) {
    target->GetLabel(field[kLabel]);
    QEXUnicodeString size;
    target->GetSizeText(size);
    if (!size.IsEmpty()) {
      const std::wstring& text = size.Wide();
      const std::size_t cross = text.find(L'x');
      // "10x20" gives "10" and "20"; without a cross, find answers npos, so the first field takes
      // the whole text and the second stays empty.
      field[kFirstSize] = QEXUnicodeString(text.substr(0, cross));
      if (cross != std::wstring::npos) field[kSecondSize] = QEXUnicodeString(text.substr(cross + 1));
      bool circular = false;
      target->IsCircularSize(circular);
      if (circular) {
        QEXUnicodeString diameter;
        CharacterFromSymbolName("<DIAMETER>", &diameter);
        field[kFirstSize] = diameter + field[kFirstSize];
      }
    }
    result = S_OK;
  }
  // Reached without a target too: three empty fields then go out with E_FAIL.
  HandOut(std::move(fields), kFieldCount, oFields, oCount);
  return result;
}
