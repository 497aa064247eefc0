/*
 * Lets a feature's name decide which test behaviour it gets. The exported conditions check a short
 * prefix to decide whether an extension answers at all, then the proxy's methods check longer
 * prefixes to choose their result. Updates and resolutions are appended to two file-wide lists,
 * which exported functions hand out by pointer. The related object is separate from the names: it
 * has to be set before it can be asked for.
 */
#include <string>
#include <vector>

#include "features/QEXAttributes.h"
#include "features/QEXISpecObject.h"
#include "runtime/QEXDictionary.h"
#include "tolerancing/QEXIKEBMCXFeatureFactory.h"
#include "tolerancing/QEXIKEBMCXProxy.h"
#include "tolerancing/QEXIKEBMCXTPSCGThread.h"

// Tolerances named "proxy..." stand for an assembly-level twin, as their names say: "proxy broken..."
// and "proxy remote..." have lost the links to their twin (locally or in another document), "proxy
// reference..." stands for the annotation given as its related object, and "proxy updatable..." has a
// twin that takes its changes, whose updates are recorded. Their resolutions are recorded with the way
// they treat a broken link. They do nothing else. Threads named "twin..." are such twins of a
// constructed thread: the part's thread they know is their own "PartThread".
namespace {
// Entries are only added here. The exported getters give the live vectors, so a test that wants a
// fresh record has to clear them itself.
std::vector<std::string> gMCXUpdates;
std::vector<std::string> gMCXResolutions;

// An object that does not answer QEXISpecObject gives an empty name, which begins with none of the
// prefixes used here, so both conditions answer 0 for it.
std::string NameOf(QEXBaseUnknown* iObject) {
  const QEX_var<QEXISpecObject> feature(iObject);
  return feature ? feature->GetName().ConvertToChar() : std::string();
}

// Prefixes nest: "proxy broken 2" matches both "proxy" and "proxy broken". Case counts, so "Proxy
// broken" matches neither.
bool IsNamed(QEXBaseUnknown* iObject, const std::string& iPrefix) {
  return NameOf(iObject).starts_with(iPrefix);
}

class QEXETestMCXProxy final : public QEXExtension<QEXIKEBMCXProxy, QEXIKEBMCXFeatureFactory> {
 public:
  // QEXIKEBMCXProxy
  HRESULT SetMCXFeature(QEXBaseUnknown*) override { return E_NOTIMPL; }
  // Keeps the first argument alone. Passing null clears the relation, after which GetRelatedMCX
  // fails again.
  HRESULT SetRelatedObject(QEXBaseUnknown* iTarget, QEXBaseUnknown*, QEXBaseUnknown*) override {
    _related = iTarget;
    return S_OK;
  }
  bool IsProxy() override { return true; }
  HRESULT GetRelatedMCX(QEXBaseUnknown** oMCXFeature, QEXBaseUnknown** oContext, bool) override {
    // Both outputs are required, although the context is always given back as null.
    if (!oMCXFeature || !oContext) return E_FAIL;
    *oContext = nullptr;
    *oMCXFeature = nullptr;
    // The outputs were cleared above, so a caller without a related object gets null along with
    // the failure. Otherwise a temporary copy is detached, which leaves _related in place for the
    // next call.
    if (!_related) return E_FAIL;
    *oMCXFeature = QEXBaseUnknown_var(_related).Detach();
    return S_OK;
  }
  HRESULT GetRelatedMCXLink(QEXBaseUnknown**) override { return E_NOTIMPL; }
  // The name is read at each call, so renaming the feature changes the answer at once.
  bool IsUpdatable() override { return IsNamed(Self(), "proxy updatable"); }
  HRESULT ResolveMCX(bool*, QEXBaseUnknown**, int iKeepContextualLink) override {
    // Recorded even though the call then reports E_NOTIMPL. With 0, "proxy broken 1" is logged as
    // "proxy broken 1: repair"; any other value gives ": keep". The output arguments are left
    // untouched.
    gMCXResolutions.push_back(NameOf(Self()) + (iKeepContextualLink == 0 ? ": repair" : ": keep"));
    return E_NOTIMPL;
  }
  HRESULT GetIconMask(QEXUnicodeString* oMask, int) override {
    if (!oMask) return E_FAIL;
    // Other proxies, "proxy updatable" and "proxy reference" among them, fall through to the plain
    // mask.
    if (IsNamed(Self(), "proxy broken"))
      *oMask = "I_Mask_PROXY_LinksBroken";
    else if (IsNamed(Self(), "proxy remote"))
      *oMask = "I_Mask_PROXY_LinksBrokenRemote";
    else
      *oMask = "I_Mask_PROXY";
    return S_OK;
  }
  bool IsAnnotationReference() override { return IsNamed(Self(), "proxy reference"); }
  bool IsLocked() override { return false; }
  HRESULT RemoveLink(bool) override { return E_NOTIMPL; }
  HRESULT Synchronize() override { return E_NOTIMPL; }
  HRESULT GetReferenceType(int*) override { return E_NOTIMPL; }
  HRESULT CopyTTRSLinks(QEXBaseUnknown_var, QEXBaseUnknown_var, bool) override { return E_NOTIMPL; }
  bool IsInWkInGwStream() override { return false; }
  HRESULT SetReferenceTPS(QEXBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT GetResultWithLinkType(int*) override { return E_NOTIMPL; }
  int GetReferenceKind() override { return 0; }
  HRESULT GetReferenceTPS(QEXBaseUnknown**, bool) override { return E_NOTIMPL; }
  HRESULT RemoveReferenceTPS() override { return E_NOTIMPL; }
  bool IsSameReferenceComponent() override { return false; }

  // QEXIKEBMCXFeatureFactory
  HRESULT CreateMCXFeature() override { return E_NOTIMPL; }
  HRESULT CreateMCXFeatureInContext(QEXListValQEXBaseUnknown_var*, QEXListValQEXBaseUnknown_var*) override {
    return E_NOTIMPL;
  }
  HRESULT UpdateMCXFeature() override {
    // Does not consult IsUpdatable, so an entry under another name shows that the caller updated a
    // proxy that had answered no.
    gMCXUpdates.push_back(NameOf(Self()));
    return S_OK;
  }
  HRESULT DumpMCXAttributes(FILE*) override { return E_NOTIMPL; }
  HRESULT CheckMCXFeature() override { return E_NOTIMPL; }

  // Drops the relation too: GetRelatedMCX fails from here until SetRelatedObject is called again.
  void ReleaseCaches() override { _related = nullptr; }

 private:
  // The class has two interfaces as bases, so the conversion to QEXBaseUnknown goes through a
  // named one.
  QEXBaseUnknown* Self() { return static_cast<QEXIKEBMCXProxy*>(this); }

  QEXBaseUnknown_var _related;
};

class QEXETestMCXThread final : public QEXExtension<QEXIKEBMCXTPSCGThread> {
 public:
  HRESULT SetExtPartThread(QEXBaseUnknown*) override { return E_NOTIMPL; }
  HRESULT GetPartThread(QEXBaseUnknown** oThread) override {
    if (!oThread) return E_INVALIDARG;
    *oThread = nullptr;
    QEXISpecObject_var thread;
    QEXAttributes(static_cast<QEXIKEBMCXTPSCGThread*>(this))
        .Read(Attribute<QEXISpecObject_var>("PartThread"), thread);
    // Still null when the read gave no thread; the output is then already null as well.
    if (!thread) return E_FAIL;
    *oThread = QEXBaseUnknown_var(thread.Get()).Detach();
    return S_OK;
  }
  HRESULT GetExtPartThread(QEXBaseUnknown**) override { return E_NOTIMPL; }
};
}  // namespace

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedTwin(QEXBaseUnknown* iObject, const QEXIID&) {
  return IsNamed(iObject, "twin") ? 1 : 0;
}

extern "C" QEX_LIBRARY_API int QEXTestConditionNamedProxy(QEXBaseUnknown* iObject, const QEXIID&) {
  return IsNamed(iObject, "proxy") ? 1 : 0;
}
extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestMCXUpdates() {
  return &gMCXUpdates;
}
extern "C" QEX_LIBRARY_API std::vector<std::string>* QEXTestMCXResolutions() {
  return &gMCXResolutions;
}

// "TPSCGThread" is also tied to the twin below. No name begins with both "proxy" and "twin", so a
// thread passes at most one of the two conditions.
constexpr std::string_view kProxyKinds[] = {"QEXTPSToleranceWithoutDRF", "QEXTPSToleranceWithDRF",
                                            "TPSCGLine", "TPSCGThread"};
QEX_TIE_IF(QEXETestMCXProxy, QEXIKEBMCXProxy, kProxyKinds, QEXTestConditionNamedProxy);
// Same kinds and condition as the line above, so that a proxy answers both interfaces of its
// class.
QEX_TIE_IF(QEXETestMCXProxy, QEXIKEBMCXFeatureFactory, kProxyKinds, QEXTestConditionNamedProxy);
QEX_TIE_IF(QEXETestMCXThread, QEXIKEBMCXTPSCGThread, "TPSCGThread", QEXTestConditionNamedTwin);
