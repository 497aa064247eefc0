#pragma once

#include "geometry/QEXBody.h"
#include "geometry/QEXGeoFactory.h"
#include "runtime/QEXExport.h"
#include "runtime/QEXExtension.h"
#include "ttrs/QEXITTRSGeometry.h"
#include "ttrs/QEXITTRSGeometryUpdate.h"

// The base of the extensions that give a kind of feature its TTRS geometry. It keeps the geometric
// container in which the bodies are made and the current body, and answers QEXITTRSGeometry and
// QEXITTRSGeometryUpdate from them; a derived class says how its body is made (ComputeBody), which the
// update calls. Register a derived class for both interfaces.
class QEX_HOST_API QEXETTRSGeometryAdapt : public QEXExtension<QEXITTRSGeometry, QEXITTRSGeometryUpdate> {
 public:
  // Where the geometric container comes from.
  enum ContainerMode : int {
    // The derived class gives it (SetContainer), from the feature's own services.
    GivenContainer = 0,
    // The adapter makes a container of its own at construction and closes it when it goes.
    OwnContainer = 1,
  };

  // QEXITTRSGeometry
  HRESULT GetTopology(QEXListValQEXBaseUnknown_var** ioList) override;
  HRESULT GetGeometry(QEXListValQEXBaseUnknown_var** ioList) override;
  HRESULT GetBody(QEXBody** oBody) override;
  // Makes a new body in the container and stores it in place of the current one: the current one first
  // leaves through RemoveBody, then SetCurrentBody stores the new one. S_OK when a body was stored.
  // A raised QEXError is caught by the update and answered as E_FAIL.
  virtual HRESULT ComputeBody() = 0;
  // Removes a body from the container (and forgets it when it is the current one). E_FAIL for a null
  // body or when there is no container.
  virtual HRESULT RemoveBody(QEXBody* iBody);
  // QEXITTRSGeometryUpdate: ComputeBody, guarded.
  HRESULT Update() override;

  void ReleaseCaches() override;

 protected:
  explicit QEXETTRSGeometryAdapt(int iContainerMode);
  ~QEXETTRSGeometryAdapt() override;

  // Null until one is given or made; a closed container counts as none.
  QEXGeoFactory* GetContainer() const;
  // The container (held with one reference) and the value its service gives with it, which the
  // adapter keeps for the derived class.
  void SetContainer(QEXGeoFactory* iContainer, int iCompanion = 0);
  int GetCompanion() const { return _companion; }
  // Null until a body is stored, or after a null one is.
  QEXBody* GetCurrentBody() const;
  void SetCurrentBody(QEXBody* iBody);

 private:
  HRESULT ListCells(QEXListValQEXBaseUnknown_var** ioList, bool iGeometry);

  int _mode;
  int _companion = 0;
  QEXGeoFactory_var _container;
  QEXBody_var _body;
};
