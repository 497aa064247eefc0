#pragma once

#include <string_view>

#include "runtime/QEXExport.h"

class QEXISpecObject;
class QEXBaseUnknown;

// The creation and removal hooks of a feature type, registered once for its late type.
class QEX_HOST_API QEXOsmEarlyEmulator {
 public:
  virtual ~QEXOsmEarlyEmulator() = default;
  // Runs when a feature of the type is removed, its father still reachable; iClosing is true when the
  // whole document closes. Answers true.
  virtual bool OnRemove(QEXISpecObject* iFeature, bool iClosing) { return true; }
  // Runs inside the creation of a feature of the type, before the creator gets it.
  virtual void AfterCreation(QEXISpecObject* iFeature, QEXBaseUnknown* iReserved) {}
  // Would run before the feature is written to a file; documents are never saved here, so it never runs.
  virtual void BeforeStream(QEXISpecObject* iFeature) {}
  // Runs after a real edit of the feature or of anything it depends on (what it links to, what it
  // owns), once an edit; not while its document closes.
  virtual void AfterNotifyImpact(QEXISpecObject* iFeature) {}
  // Runs before the modeler judges whether the feature is up to date.
  virtual void BeforeIsUpToDate(QEXISpecObject* iFeature) {}
  // Runs when the feature is recorded up to date (a build, or SetUpToDateState(true)) or forced out of
  // date (SetUpToDateState(false)).
  virtual void AfterSetUpToDate(QEXISpecObject* iFeature, bool iUpToDate) {}
  // Runs before the feature's update walks what it depends on; not for a feature found up to date
  // since which nothing it builds from has changed, which is not walked again.
  virtual void BeforeUpdate(QEXISpecObject* iFeature) {}

  // The hooks of a late type (one per type; a later registration replaces it). The emulator lives
  // until the end of the run.
  static bool Register(std::string_view iLateType, QEXOsmEarlyEmulator* iEmulator);
  static QEXOsmEarlyEmulator* Find(std::string_view iLateType);
  // Whether any type has hooks: until one does, edits tell no one.
  static bool AnyRegistered();
};

// A line of a registration table: one instance of the class, for the run, holds the hooks of the type.
#define QEX_EARLY_EMULATOR(Class, LateType)                          \
  [[maybe_unused]] static const bool qexEarlyEmulator_##Class = [] { \
    static Class hooks;                                              \
    return QEXOsmEarlyEmulator::Register(LateType, &hooks);          \
  }()

// The same for each late type of a list, one instance holding the hooks of all of them.
#define QEX_EARLY_EMULATORS(Class, LateTypes)                                 \
  [[maybe_unused]] static const bool qexEarlyEmulators_##Class = [] {         \
    static Class hooks;                                                       \
    bool registered = true;                                                   \
    for (std::string_view type : LateTypes)                                   \
      registered = QEXOsmEarlyEmulator::Register(type, &hooks) && registered; \
    return registered;                                                        \
  }()
