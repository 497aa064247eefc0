#pragma once

#include "features/QEXIEarlySpec.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "runtime/QEXUnicodeString.h"

// A bloc as a creator adds it: its name on the feature, its type in the feature catalog and the
// three declaration integers the modeler takes with it.
struct QEXBlocDecl {
  const char* Name;
  const char* Type;
  int Declaration[3];
};

// Adds the bloc to the feature, which makes it the current one; the modeler's answer.
inline HRESULT QEXAddBloc(QEXIEarlySpec& ioFeature, const QEXBlocDecl& iBloc) {
  const auto& [first, second, third] = iBloc.Declaration;
  return ioFeature.AddBloc(iBloc.Type, iBloc.Name, first, second, third);
}

// Writes the blocs of a new feature in the order its creator lists them, items addressed by kind and
// index from 1 in the current bloc. A creator does not check its writes: a bloc or an item that
// cannot be written keeps the catalog's initial value and the creation goes on, and a knowledge
// parameter that cannot be made leaves its owned item empty.
class QEXBlocWriter {
 public:
  // iParameters makes the feature's knowledge parameters; null for a kind that has none.
  QEXBlocWriter(QEXIEarlySpec& iFeature, QEXICkeParmFactory* iParameters)
      : _feature(iFeature), _parameters(iParameters) {}

  QEXIEarlySpec& Feature() const { return _feature; }

  // Adds the bloc, which becomes the current one.
  QEXBlocWriter& Add(const QEXBlocDecl& iBloc) {
    QEXAddBloc(_feature, iBloc);
    _current = iBloc.Name;
    return *this;
  }
  QEXBlocWriter& Select(const QEXBlocDecl& iBloc) {
    _feature.SelectBloc(iBloc.Name);
    _current = iBloc.Name;
    return *this;
  }
  QEXBlocWriter& Integer(int iIndex, int iValue) {
    _feature.SetInteger(iValue, iIndex);
    return *this;
  }
  QEXBlocWriter& Boolean(int iIndex, bool iValue) {
    _feature.SetBoolean(iValue, iIndex);
    return *this;
  }
  // A string item of the bloc (a knowledge parameter of text is String below).
  QEXBlocWriter& Text(int iIndex, const QEXUnicodeString& iValue) {
    _feature.SetString(iValue, iIndex);
    return *this;
  }

  // Owned items: new knowledge parameters, lengths in metres and angles in radians. A length with a
  // step takes no negative value: its range is from 0 to the infinite length, both bounds inclusive,
  // and the step (millimetres) guides editors.
  QEXBlocWriter& Length(int iIndex, const char* iName, double iMetres) {
    return Own(iIndex, _parameters ? _parameters->CreateLength(iName, iMetres) : nullptr);
  }
  QEXBlocWriter& NonNegativeLength(int iIndex, const char* iName, double iMetres, double iStepMillimetres);
  // A length or an angle whose step (millimetres, degrees) guides editors, of any value.
  QEXBlocWriter& SteppedLength(int iIndex, const char* iName, double iMetres, double iStepMillimetres);
  QEXBlocWriter& SteppedAngle(int iIndex, const char* iName, double iRadians, double iStepDegrees);
  QEXBlocWriter& Angle(int iIndex, const char* iName, double iRadians) {
    return Own(iIndex, _parameters ? _parameters->CreateAngle(iName, iRadians) : nullptr);
  }
  QEXBlocWriter& String(int iIndex, const char* iName, const QEXUnicodeString& iValue) {
    return Own(iIndex, _parameters ? _parameters->CreateString(iName, iValue) : nullptr);
  }

 private:
  // Making a parameter may change the current bloc: it is selected again before the item is written.
  QEXBlocWriter& Own(int iIndex, const QEXICkeParm_var& iParameter);
  QEXBlocWriter& OwnStepped(int iIndex, const QEXICkeParm_var& iParameter, double iStep);

  QEXIEarlySpec& _feature;
  QEXICkeParmFactory* _parameters;
  const char* _current = nullptr;
};
