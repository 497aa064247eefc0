#pragma once

#include <memory>

#include "features/QEXFeatureTypes.h"
#include "features/QEXISpecAttrKey.h"
#include "runtime/QEXList.h"
#include "runtime/QEX_var.h"

class QEXISpecObject;

// A feature's named attributes. Typed data blocs and the attributes of the feature's type and those
// added to it share one storage: a bloc item written by index reads here by name, and the reverse.
//
// Positions: 0 reads the single value (or the first item of a list) and, when writing, sets a single
// value or appends to a list; 1 to n address list items, and writing beyond the end grows the list
// with empty items. An emptied item or a removed target leaves a hole. A single value reads as a list
// of one. Readers of an attribute the feature lacks, or of another kind, answer 0, false, empty or null.
class QEXISpecAttrAccess : public QEXBaseUnknown {
  QEX_INTERFACE(QEXISpecAttrAccess, "7C3E2A10-9B41-4D8E-A5F2-6E1B0C9D3A02");

  // The key of an attribute the feature declares; null otherwise. The key is the feature's: the caller
  // does not release it, and uses it while the feature lives.
  virtual QEXISpecAttrKey* GetAttrKey(const char* iName) = 0;
  virtual bool HasAttribute(const char* iName) = 0;
  // Declared (its bloc is present, or its type or the feature declares it), even when empty.
  virtual bool IsValuated(const QEXISpecAttrKey* iKey) = 0;
  // Holds something: a written value, a link with a live target, a list with an item.
  virtual bool HasValue(const QEXISpecAttrKey* iKey) = 0;

  virtual int GetInteger(const QEXISpecAttrKey* iKey, int iPosition = 0) = 0;
  virtual HRESULT SetInteger(const QEXISpecAttrKey* iKey, int iValue, int iPosition = 0) = 0;
  virtual bool GetBoolean(const QEXISpecAttrKey* iKey, int iPosition = 0) = 0;
  virtual HRESULT SetBoolean(const QEXISpecAttrKey* iKey, bool iValue, int iPosition = 0) = 0;
  virtual double GetDouble(const QEXISpecAttrKey* iKey, int iPosition = 0) = 0;
  virtual HRESULT SetDouble(const QEXISpecAttrKey* iKey, double iValue, int iPosition = 0) = 0;
  virtual QEXUnicodeString GetString(const QEXISpecAttrKey* iKey, int iPosition = 0) = 0;
  virtual HRESULT SetString(const QEXISpecAttrKey* iKey, const QEXUnicodeString& iValue,
                            int iPosition = 0) = 0;

  // The feature at a position of a link, owned-component or list attribute; null when there is none
  // or it was removed. The caller releases it.
  virtual QEXISpecObject* GetSpecObject(const QEXISpecAttrKey* iKey, int iPosition = 0) = 0;
  // Writes a feature (null empties the position). E_FAIL when the object is no feature. An owned
  // component takes the feature as its child; a child it no longer holds stays a child of the feature.
  virtual HRESULT SetListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition = 0) = 0;
  // The object at a position of a link, owned-component or list attribute, as its identity; null when
  // there is none or it was removed. Links stay within one document, so both modes resolve alike for
  // now. The caller releases it.
  virtual QEXBaseUnknown* GetListItem(const QEXISpecAttrKey* iKey, QEXLinkResolution iMode,
                                      int iPosition = 0) = 0;
  // Inserts a feature so that it lands at a position from 1 (Size + 1 appends).
  virtual HRESULT InsertListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject, int iPosition) = 0;
  // Removes the item at a position from 1 and closes the gap.
  virtual HRESULT RemoveListItem(const QEXISpecAttrKey* iKey, int iPosition) = 0;
  // Removes every item of a list that holds the object and closes the gaps; S_FALSE when none does.
  virtual HRESULT RemoveListValue(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) = 0;
  // The position from 1 of the first item that holds the object (1 for a single value that holds it);
  // 0 when none does.
  virtual int LocateListItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject) = 0;
  // Moves the first item of a list that holds the object so that it lands at a position from 1 to
  // Size; the other items keep their order. E_FAIL when no item holds it.
  virtual HRESULT SetListItemPosition(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iObject,
                                      int iPosition) = 0;
  // The number of list items, holes included; 1 or 0 for a single value.
  virtual int GetListSize(const QEXISpecAttrKey* iKey) = 0;
  // Empties the attribute; it stays declared.
  virtual HRESULT UnsetAttribute(const QEXISpecAttrKey* iKey) = 0;

  // Appends a linkable object (a feature, of this document or another) at the end of a list of links.
  // The two integers are reserved (0). E_FAIL for an attribute that is no list of features or an object
  // that is no feature.
  virtual HRESULT AppendLinkedItem(const QEXISpecAttrKey* iKey, QEXBaseUnknown* iLinkable, int iReserved1,
                                   int iReserved2) = 0;
  // Ends a run of writes: the feature counts as changed (its change stamp moves) and the features that
  // depend on it hear of it. The two integers are reserved (0).
  virtual HRESULT FinishUpdate(int iReserved1, int iReserved2) = 0;

  // Every attribute the feature declares, in declaration order (blocs in the order they were added).
  virtual QEXList<QEX_var<QEXISpecAttrKey>> ListAttributes() = 0;
  // The live features that point to this one and answer the interface, each once, in the order in
  // which they first pointed to it; null when there is none. Looked up in the modeler's inverse index.
  virtual std::unique_ptr<QEXListValQEXBaseUnknown_var> ListPointingObjects(const QEXIID& iIID,
                                                                            int iReserved1 = 0,
                                                                            int iReserved2 = 0) = 0;

  // Whether the features of a list attribute take part in the update of this one: 1 (the default) or
  // 0; 0 for an attribute the feature lacks.
  virtual int GetUpdateState(const QEXISpecAttrKey* iKey) = 0;
  // Lets the features of a list attribute take part in updates, or keeps them out: while they are out,
  // this feature neither builds them first nor goes out of date with them. E_FAIL for an attribute the
  // feature lacks or that holds no features.
  virtual HRESULT SetUpdateState(const QEXISpecAttrKey* iKey, bool iActive) = 0;
  // Appends the live features of a list attribute that answer the interface named (a null name: every
  // one), in list order, each with a reference held by the list. E_FAIL for an attribute the feature
  // lacks or that holds no features, or a name no interface bears.
  virtual HRESULT ListObjectsOfType(const QEXISpecAttrKey* iKey, const char* iInterfaceName,
                                    QEXListValQEXBaseUnknown_var& ioObjects) = 0;
};
QEX_IID(QEXISpecAttrAccess);
