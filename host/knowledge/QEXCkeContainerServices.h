#pragma once

#include "knowledge/QEXICkeParmFactory.h"
#include "knowledge/QEXICkeScalesServices.h"
#include "runtime/QEXExtension.h"

// The knowledge services of a feature container: its parameter factory, and the model scale of the
// model it holds.
class QEXCkeContainerServices final : public QEXExtension<QEXICkeParmFactory> {
 public:
  QEXICkeParm_var CreateLength(const QEXUnicodeString& iName, double iMetres) override;
  QEXICkeParm_var CreateAngle(const QEXUnicodeString& iName, double iRadians) override;
  QEXICkeParm_var CreateDimension(const QEXUnicodeString& iName, const QEXCkeMagnitude* iMagnitude,
                                  double iValue) override;
  QEXICkeParm_var CreateReal(const QEXUnicodeString& iName, double iValue) override;
  QEXICkeParm_var CreateInteger(const QEXUnicodeString& iName, int iValue) override;
  QEXICkeParm_var CreateBoolean(const QEXUnicodeString& iName, bool iValue) override;
  QEXICkeParm_var CreateString(const QEXUnicodeString& iName, const QEXUnicodeString& iValue) override;
  QEXICkeParm_var Copy(const QEXICkeParm_var& iSource, bool iWithRelation) override;

  QEXCkeModelScale ModelScale() const { return _modelScale; }
  void SetModelScale(QEXCkeModelScale iScale) { _modelScale = iScale; }

 private:
  // A new parameter of the kind, given its value by iValuate; when the value is refused the feature is
  // removed again and the answer is null.
  template <class Valuate>
  QEXICkeParm_var Create(QEXCkeParmKind iKind, const QEXUnicodeString& iName, Valuate&& iValuate);

  QEXCkeModelScale _modelScale = QEXCkeModelScale::Normal;
};
