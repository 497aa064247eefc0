#pragma once

#include <string_view>
#include <vector>

#include "drafting/QEXIAnn3DLeader.h"
#include "drafting/QEXIAnnEltWith3DLeader.h"
#include "drafting/QEXIDrwEltWithLeader.h"
#include "drafting/QEXIDrwLeader.h"
#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"

// The leaders of drafting elements: features of the drafting container owned by the element, or by
// the leader, they hang from (its "Leaders" and "Leaders3D" lists), each owning its associative links.
inline constexpr std::string_view kQEXDrwLeaderLateType = "DrwLeader";
inline constexpr std::string_view kQEXAnn3DLeaderLateType = "Ann3DLeader";

// Declares the two types in the feature catalog, once.
QEX_HOST_API void QEXDeclareDrwLeaderTypes();

// The live leaders in an owner's list, in order.
QEX_HOST_API std::vector<QEXISpecObject_var> QEXDrwLeadersOf(QEXISpecObject* iOwner,
                                                             const Attribute<QEXISpecObject_var>& iList);

// What holds leaders, an element or a leader: its 2D and its 3D leaders.
class QEX_HOST_API QEXDrwLeaderHolder final
    : public QEXExtension<QEXIDrwEltWithLeader, QEXIAnnEltWith3DLeader> {
 public:
  // QEXIDrwEltWithLeader
  HRESULT GetLeaderCount(int& oCount) override;
  HRESULT GetLeader(int iIndex, QEXIDrwLeader** oLeader) override;
  HRESULT AddLeader(const QEXMathPoint2D& iAnchor, QEXIDrwLeader** oLeader) override;
  HRESULT RemoveLeader(int iIndex) override;
  HRESULT RemoveLeader(QEXIDrwLeader* iLeader) override;
  // QEXIAnnEltWith3DLeader
  HRESULT Get3DLeaderCount(int& oCount) override;
  HRESULT Get3DLeader(int iIndex, QEXIAnn3DLeader** oLeader) override;
  HRESULT Add3DLeader(const QEXMathPoint& iAnchor, QEXIAnn3DLeader** oLeader) override;
  HRESULT Remove3DLeader(int iIndex) override;

 private:
  QEXISpecObject_var Owner() const;
};
