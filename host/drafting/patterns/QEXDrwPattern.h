#pragma once

#include <string_view>

#include "drafting/QEXIDrwPattern.h"
#include "features/QEXFeatureContainer.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

inline constexpr std::string_view kQEXDrwPatternLateType = "QEXDrwPattern";

// A new pattern of that kind in the drafting container, as a feature of the container, with a
// reference for the caller. E_INVALIDARG for a null output or a kind that is no pattern kind's code;
// E_FAIL for a closed container.
QEX_HOST_API HRESULT QEXCreateDrwPattern(QEXFeatureContainer* iContainer, QEXDrwPatternKind iKind,
                                         QEXIDrwPattern** oPattern);

// The area-fill pattern: its kind, its name and its line families, held by the feature.
class QEX_HOST_API QEXDrwPattern final : public QEXExtension<QEXIDrwPattern> {
 public:
  HRESULT InitFromStandard(const QEXDftStdPattern& iPattern) override;
  HRESULT GetKind(int& oKind) override;
  HRESULT GetName(QEXUnicodeString& oName) override;
  HRESULT GetLineFamilyCount(int& oCount) override;
  HRESULT GetLineFamily(int iIndex, QEXDrwLineFamily& oFamily) override;
};
