#include <utility>

#include "features/QEXFeatureContainer.h"
#include "knowledge/QEXCkeGlobalFunctions.h"
#include "knowledge/QEXICkeParmFactory.h"
#include "runtime/QEXObject.h"
#include "runtime/QEXRef.h"

namespace {
// The container kind that holds a volatile parameter, alone.
constexpr const char* kVolatileContainer = "QEXCkeVolatileCont";

// A parameter of no repository and no feature: it answers the interfaces of a parameter made alone in
// a container of its own, which it closes when its last reference goes. It is no feature itself, so
// no attribute can hold it and nothing is left pointing at it when it goes.
class QEXCkeVolatileParm final : public QEXObject {
 public:
  QEXCkeVolatileParm(QEXRef<QEXFeatureContainer> iContainer, QEXObject& iParameter)
      : QEXObject(QEXLateType::Declare("QEXCkeVolatileParm")), _container(std::move(iContainer)) {
    AddDelegatedInterface(&iParameter);
  }

 private:
  // The extensions serving the parameter are gone by now; the parameter follows with the delegation.
  ~QEXCkeVolatileParm() override { _container->Close(); }

  QEXRef<QEXFeatureContainer> _container;
};

// The one volatile factory, kept for the whole run.
class QEXCkeVolatileFactory final : public QEXObjectWith<QEXICkeParmFactory> {
 public:
  QEXCkeVolatileFactory() : QEXObjectWith(QEXLateType::Declare("QEXCkeVolatileFactory")) { KeepForTheRun(); }

  QEXICkeParm_var CreateLength(const QEXUnicodeString& iName, double iMetres) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateLength(iName, iMetres); });
  }
  QEXICkeParm_var CreateAngle(const QEXUnicodeString& iName, double iRadians) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateAngle(iName, iRadians); });
  }
  QEXICkeParm_var CreateDimension(const QEXUnicodeString& iName, const QEXCkeMagnitude* iMagnitude,
                                  double iValue) override {
    return Create(
        [&](QEXICkeParmFactory& iFactory) { return iFactory.CreateDimension(iName, iMagnitude, iValue); });
  }
  QEXICkeParm_var CreateReal(const QEXUnicodeString& iName, double iValue) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateReal(iName, iValue); });
  }
  QEXICkeParm_var CreateInteger(const QEXUnicodeString& iName, int iValue) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateInteger(iName, iValue); });
  }
  QEXICkeParm_var CreateBoolean(const QEXUnicodeString& iName, bool iValue) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateBoolean(iName, iValue); });
  }
  QEXICkeParm_var CreateString(const QEXUnicodeString& iName, const QEXUnicodeString& iValue) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.CreateString(iName, iValue); });
  }
  QEXICkeParm_var Copy(const QEXICkeParm_var& iSource, bool iWithRelation) override {
    return Create([&](QEXICkeParmFactory& iFactory) { return iFactory.Copy(iSource, iWithRelation); });
  }

 private:
  // The parameter that iMake creates through the parameter factory of a new container, handed out
  // through the volatile parameter that holds that container; null when iMake creates none.
  template <class Make>
  static QEXICkeParm_var Create(Make&& iMake) {
    QEXRef<QEXFeatureContainer> container = QEXCreateFeatureContainer(kVolatileContainer);
    const QEXICkeParmFactory_var factory(static_cast<QEXIContainer*>(container.Get()));
    const QEXICkeParm_var made = factory.IsNull() ? QEXICkeParm_var() : iMake(*factory);
    QEXObject* parameter = made.IsNull() ? nullptr : made->GetImpl();
    if (!parameter) {
      container->Close();
      return {};
    }
    const auto held =
        QEXRef<QEXCkeVolatileParm>::Adopt(new QEXCkeVolatileParm(std::move(container), *parameter));
    return QEXICkeParm_var(static_cast<QEXBaseUnknown*>(held.Get()));
  }
};
}  // namespace

QEXICkeParmFactory* QEXCkeGlobalFunctions::GetVolatileFactory() {
  static QEXCkeVolatileFactory* factory = new QEXCkeVolatileFactory();
  return factory;
}
