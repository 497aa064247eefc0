#pragma once

#include <array>
#include <memory>

#include "drafting/QEXIDftRough.h"
#include "drafting/QEXIDrwRough.h"
#include "drafting/gdt/QEXDrwSymbolText.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The texts of a roughness symbol, each kept by the symbol.
template <size_t Count>
class QEXDrwRoughTexts {
 public:
  explicit QEXDrwRoughTexts(QEXObject& iSymbol) {
    for (QEXDrwSymbolText_var& text : _texts) text = QEXDrwSymbolText::Create(iSymbol);
  }
  ~QEXDrwRoughTexts() {
    for (QEXDrwSymbolText_var& text : _texts) text->LetGo();
  }
  QEXDrwRoughTexts(const QEXDrwRoughTexts&) = delete;
  QEXDrwRoughTexts& operator=(const QEXDrwRoughTexts&) = delete;

  // The text of a position from 1; null out of range.
  const QEXDrwSymbolText_var* At(int iPosition) const {
    if (iPosition < 1 || iPosition > static_cast<int>(Count)) return nullptr;
    return &_texts[static_cast<size_t>(iPosition - 1)];
  }

 private:
  std::array<QEXDrwSymbolText_var, Count> _texts;
};

// A roughness symbol of six text fields, its codes kept as written.
class QEX_HOST_API QEXDrwRoughSymbol final : public QEXExtension<QEXIDrwRough> {
 public:
  QEXDrwRoughSymbol();

  HRESULT GetTextField(int iPosition, QEXIDftTextRangeEditor** oField) override;
  HRESULT GetKind(int& oKind) override;
  HRESULT SetKind(int iKind) override;
  HRESULT GetMode(int& oMode) override;
  HRESULT SetMode(int iMode) override;
  HRESULT GetLayCode(int& oCode) override;
  HRESULT SetLayCode(int iCode) override;

 private:
  // What the symbol shows, kept once for its element.
  struct Content {
    explicit Content(QEXObject& iElement) : Fields(iElement) {}

    QEXDrwRoughTexts<6> Fields;
    int Kind = 0;
    int Mode = 0;
    int Lay = static_cast<int>(QEXDrwRoughLay::Unknown);
  };

  bool Removed() const { return Target().IsRemoved(); }

  std::shared_ptr<Content> _content;
};

// A roughness symbol of eight text fields, two drawing flags and checked codes.
class QEX_HOST_API QEXDftRoughSymbol final : public QEXExtension<QEXIDftRough> {
 public:
  QEXDftRoughSymbol();

  HRESULT GetTextField(int iNumber, QEXIDftTextRangeEditor** oField) override;
  HRESULT GetKind(int& oKind) override;
  HRESULT SetKind(int iKind) override;
  HRESULT GetLayCode(int& oCode) override;
  HRESULT SetLayCode(int iCode) override;
  HRESULT GetFirstModeFlag(bool& oFlag) override;
  HRESULT SetFirstModeFlag(bool iFlag) override;
  HRESULT GetSecondModeFlag(bool& oFlag) override;
  HRESULT SetSecondModeFlag(bool iFlag) override;

 private:
  // What the symbol shows, kept once for its element.
  struct Content {
    explicit Content(QEXObject& iElement) : Fields(iElement) {}

    QEXDrwRoughTexts<8> Fields;
    QEXDftRoughKind Kind = QEXDftRoughKind::AnyProcess;
    QEXDftRoughLay Lay = QEXDftRoughLay::None;
    bool FirstFlag = true;
    bool SecondFlag = false;
  };

  bool Removed() const { return Target().IsRemoved(); }

  std::shared_ptr<Content> _content;
};
