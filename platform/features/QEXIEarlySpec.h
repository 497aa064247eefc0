#pragma once

#include "features/QEXFeatureTypes.h"
#include "runtime/QEXBaseUnknown.h"
#include "runtime/QEXUnicodeString.h"

class QEXISpecObject;

// A feature's typed data blocs. A bloc type of the feature catalog gives, for each kind of item, its
// named scalar slots followed by at most one open list. Items are addressed by kind and by an index
// from 1 that runs across both; index 0 means the first scalar; the item count covers the list only.
// The bloc just added or selected is current; any call may change it, so callers select first.
class QEXIEarlySpec : public QEXBaseUnknown {
  QEX_INTERFACE(QEXIEarlySpec, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A03");

  // Adds a bloc of a catalog type under a name unique on the feature and selects it; a name already
  // present only selects it. The three declaration integers are accepted and not used. E_FAIL for a
  // type the catalog does not know.
  virtual HRESULT AddBloc(const char* iType, const char* iName, int iDeclaration1, int iDeclaration2,
                          int iDeclaration3) = 0;
  virtual bool HasBloc(const char* iName) = 0;
  virtual HRESULT SelectBloc(const char* iName) = 0;

  // The number of items in the current bloc's open list of objects, or of owned objects.
  virtual int GetItemCount() = 0;
  virtual int GetAggregatedItemCount() = 0;

  virtual HRESULT SetInteger(int iValue, int iIndex) = 0;
  virtual HRESULT SetBoolean(bool iValue, int iIndex) = 0;
  virtual HRESULT SetDouble(double iValue, int iIndex) = 0;
  virtual HRESULT SetString(const QEXUnicodeString& iValue, int iIndex) = 0;
  // A feature the bloc points to (null empties the item).
  virtual HRESULT SetSpecItem(QEXBaseUnknown* iObject, int iIndex, int iReserved1, int iReserved2) = 0;
  // A feature the bloc owns: its father becomes this feature. A child that an item no longer holds
  // stays this feature's child, removed with it or by RemoveComponent.
  virtual HRESULT SetAggregatedItem(QEXBaseUnknown* iObject, int iIndex, int iReserved1, int iReserved2) = 0;

  virtual int GetInteger(int iIndex) = 0;
  virtual bool GetBoolean(int iIndex) = 0;
  virtual double GetDouble(int iIndex) = 0;
  virtual QEXUnicodeString GetString(int iIndex) = 0;
  // The caller releases what these answer; null for an empty item or a removed target.
  virtual QEXISpecObject* GetSpecItem(int iIndex) = 0;
  virtual QEXISpecObject* GetAggregatedItem(int iIndex) = 0;

  // Link entries of the current bloc, beside its items, from position 1. An entry holds a feature or a
  // container of features (a document's drafting container); E_FAIL for any other object. The caller
  // releases what GetLinkItem answers: null for an empty entry or a removed target.
  virtual HRESULT SetLinkItem(QEXBaseUnknown* iObject, int iPosition, int iReserved) = 0;
  virtual QEXBaseUnknown* GetLinkItem(int iPosition) = 0;

  // Adds a bloc made apart (QEXOsmCreateEarlateBlockByName) under a name unique on the feature, with
  // the bloc's type, and selects it; the three declaration integers are accepted and not
  // used. A bloc is taken once: E_FAIL when it belongs to a feature already, when the name is present
  // or for an object that is no such bloc.
  virtual HRESULT AddBlocObject(QEXBaseUnknown* iBloc, const char* iName, int iDeclaration1,
                                int iDeclaration2, int iDeclaration3) = 0;
};
QEX_IID(QEXIEarlySpec);
