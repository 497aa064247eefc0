#include <algorithm>
#include <utility>

#include "drafting/QEXIKEBGenTolSheet.h"
#include "drafting/standards/QEXDraftingStandards.h"
#include "runtime/QEXDictionary.h"
#include "runtime/QEXExtension.h"
#include "runtime/QEXLateType.h"
#include "runtime/QEXObject.h"

namespace {
// The sheet as it stood when the table was asked for: as many columns as its longest row, a shorter
// row's missing cells empty.
class QEXGenTolTable final : public QEXObjectWith<QEXIKEBGenTolTable> {
 public:
  explicit QEXGenTolTable(QEXGeneralToleranceRows iRows)
      : QEXObjectWith(QEXLateType::Declare("QEXGenTolTable")), _rows(std::move(iRows)) {
    for (const auto& row : _rows) _columns = std::max(_columns, static_cast<int>(row.size()));
  }

  HRESULT GetColumnCount(int* oCount) override {
    if (!oCount) return E_INVALIDARG;
    *oCount = _columns;
    return S_OK;
  }
  HRESULT GetRowCount(int* oCount) override {
    if (!oCount) return E_INVALIDARG;
    *oCount = static_cast<int>(_rows.size());
    return S_OK;
  }
  HRESULT GetCell(int iRow, int iColumn, QEXUnicodeString* oText) override {
    if (!oText || iRow < 1 || iRow > static_cast<int>(_rows.size()) || iColumn < 1 || iColumn > _columns)
      return E_INVALIDARG;
    const auto& row = _rows[static_cast<std::size_t>(iRow - 1)];
    *oText = iColumn <= static_cast<int>(row.size()) ? row[static_cast<std::size_t>(iColumn - 1)]
                                                     : QEXUnicodeString();
    return S_OK;
  }

 private:
  ~QEXGenTolTable() override = default;

  QEXGeneralToleranceRows _rows;
  int _columns = 0;
};

// The general-tolerance sheet of an annotation set: the one its document's drafting keeps.
class QEXSetGenTolSheet final : public QEXExtension<QEXIKEBGenTolSheet> {
 public:
  HRESULT GetTable(QEXIKEBGenTolTable** oTable) override {
    if (!oTable) return E_INVALIDARG;
    *oTable = nullptr;
    QEXFeatureContainer* drafting = QEXDraftingContainerOf(&Object());
    if (!drafting) return E_FAIL;
    const QEXGeneralToleranceRows& rows = QEXGeneralToleranceSheet(*drafting);
    if (rows.empty()) return E_FAIL;
    *oTable = new QEXGenTolTable(rows);
    return S_OK;
  }
};

QEX_TIE(QEXSetGenTolSheet, QEXIKEBGenTolSheet, "QEXTPSSet");
}  // namespace
