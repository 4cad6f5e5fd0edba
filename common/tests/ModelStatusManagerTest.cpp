// Change tracking across tracked operations.
#include "qmk/common/ModelStatusManager.h"
#include "qmk/common/Property.h"

#include "TestPropertyIds.h"

#include <gtest/gtest.h>

#include <map>

using namespace qmk::model;

namespace {

class LeafBase : public Observable {
    QMK_MODEL_BASE(LeafBase)
    QMK_PROPERTY(int32_t, Value, Test_Value)
    QMK_PROPERTY(std::string, Name, Test_Name)
};
class Leaf : public LeafBase {
public:
    static std::shared_ptr<Leaf> create() { return qmk::createInstance<Leaf, LeafBase>(); }
};

// A parent that passes its registration on to its child and excludes one of
// its child's properties from tracking.
class TreeBase : public Observable, public Observer {
    QMK_OBSERVING_MODEL_BASE(TreeBase)
    QMK_CHILD(Leaf, Child, Test_Child)
};
QMK_DEFINE_CHILD(TreeBase, Child)
class Tree : public TreeBase {
public:
    static std::shared_ptr<Tree> create() { return qmk::createInstance<Tree, TreeBase>(); }

protected:
    void onRegisterToStatusManager(IModelStatusManager* manager) override {
        if (m_Child) {
            m_Child->registerToStatusManager(modelTypeId(), manager);
        }
        manager->addExcludedProperty(modelTypeId(), pid::Test_Name);
    }
    void onUnregisterToStatusManager(IModelStatusManager* manager) override {
        if (m_Child) {
            m_Child->unregisterFromStatusManager(manager);
        }
    }
};

std::map<ModelTypeId, std::unordered_set<PropertyId>> modified(const ModelStatusManager& m) {
    std::map<ModelTypeId, std::unordered_set<PropertyId>> out;
    m.iterateModifiedModelTypeIds([&](ModelTypeId t, const auto& ids) {
        if (!ids.empty()) {
            out[t] = ids;
        }
    });
    return out;
}

} // namespace

TEST(ModelTypeId, IterationVisitsTheSixteenTrackedTypes) {
    int n = 0;
    for (ModelTypeId t = begin(ModelTypeId{}); t != end(ModelTypeId{}); ++t) {
        EXPECT_EQ(static_cast<int>(*t), n++);
    }
    EXPECT_EQ(n, 16);
}

TEST(ModelStatusManager, NestedTrackingRecordsOnceAndEndsWithTheOutermostStop) {
    ModelStatusManager manager;
    auto leaf = Leaf::create();
    leaf->registerToStatusManager(ModelTypeId::Layout, &manager);

    manager.startObserving();
    manager.startObserving();
    leaf->setValue(1);
    leaf->setValue(2);
    EXPECT_FALSE(manager.stopObserving());
    EXPECT_TRUE(manager.isObserving());
    EXPECT_TRUE(manager.stopObserving());
    EXPECT_FALSE(manager.stopObserving()); // unmatched stop
    EXPECT_FALSE(manager.isObserving());

    EXPECT_EQ(modified(manager),
              (decltype(modified(manager)){{ModelTypeId::Layout, {pid::Test_Value}}}));
    leaf->setValue(3); // not tracking: not recorded, and records survive the stop
    EXPECT_EQ(manager.getModelObserver(ModelTypeId::Layout)->modifiedProperties().size(), 1u);

    manager.startObserving();
    EXPECT_FALSE(manager.isModified());
    manager.stopObserving();
}

TEST(ModelStatusManager, ChildRegisteredThroughTheParentCountsAsTheParentsType) {
    ModelStatusManager manager;
    auto tree = Tree::create();
    tree->setChild(Leaf::create());
    tree->registerToStatusManager(ModelTypeId::PrintSetting, &manager);
    EXPECT_EQ(tree->getChild()->modelTypeId(), ModelTypeId::PrintSetting);

    manager.startObserving();
    tree->getChild()->setName("excluded");
    EXPECT_FALSE(manager.isModified());
    tree->getChild()->setValue(4);
    manager.stopObserving();
    EXPECT_TRUE(manager.isModified(ModelTypeId::PrintSetting));
    EXPECT_FALSE(manager.isModified(ModelTypeId::Layout));
}

TEST(ModelStatusManager, RegistrationsThatChangeNothing) {
    ModelStatusManager manager;
    auto leaf = Leaf::create();
    EXPECT_FALSE(manager.registerModel(ModelTypeId::None, leaf.get()));
    EXPECT_EQ(manager.getModelObserver(ModelTypeId::None), nullptr);

    leaf->registerToStatusManager(ModelTypeId::None, &manager);
    leaf->registerToStatusManager(ModelTypeId::Layout, nullptr);
    EXPECT_EQ(leaf->modelTypeId(), ModelTypeId::None);

    leaf->registerToStatusManager(ModelTypeId::Layout, &manager);
    leaf->registerToStatusManager(ModelTypeId::Printer, &manager); // same manager again
    EXPECT_EQ(leaf->modelTypeId(), ModelTypeId::Layout);

    leaf->unregisterFromStatusManager(&manager);
    EXPECT_EQ(leaf->modelTypeId(), ModelTypeId::None);
}

TEST(ModelStatusManager, ModelRegisteredWhileTrackingUnderANewTypeWaitsForTheNextStart) {
    ModelStatusManager manager;
    auto existing = Leaf::create();
    existing->registerToStatusManager(ModelTypeId::Layout, &manager);
    manager.startObserving();
    auto late = Leaf::create();
    late->registerToStatusManager(ModelTypeId::Thumbnail, &manager);
    auto joining = Leaf::create();
    joining->registerToStatusManager(ModelTypeId::Layout, &manager);
    late->setValue(1);
    joining->setValue(1);
    manager.stopObserving();
    EXPECT_FALSE(manager.isModified(ModelTypeId::Thumbnail));
    EXPECT_TRUE(manager.isModified(ModelTypeId::Layout));
}

TEST(ModelStatusManager, EitherSideMayBeDestroyedFirst) {
    auto leaf = Leaf::create();
    auto other = Leaf::create();
    ModelStatusManager second;
    {
        ModelStatusManager manager;
        leaf->registerToStatusManager(ModelTypeId::Layout, &manager);
        leaf->registerToStatusManager(ModelTypeId::Printer, &second);
        other->registerToStatusManager(ModelTypeId::Layout, &manager);
        manager.clearAllModelObservers(); // the models still hold the manager
    }
    EXPECT_TRUE(leaf->isRegisteredTo(&second));
    EXPECT_EQ(leaf->modelTypeId(), ModelTypeId::Printer);
    other.reset(); // must not reach the dead manager

    {
        auto doomed = Leaf::create();
        doomed->registerToStatusManager(ModelTypeId::Layout, &second);
    }
    second.startObserving();
    leaf->setValue(1);
    second.stopObserving();
    EXPECT_TRUE(second.isModified(ModelTypeId::Printer));
    EXPECT_TRUE(second.getModelObserver(ModelTypeId::Layout)->models().empty());
}

TEST(ModelStatusManager, EmptyCallbackThrowsBadFunctionCall) {
    ModelStatusManager manager;
    auto leaf = Leaf::create();
    leaf->registerToStatusManager(ModelTypeId::Layout, &manager);
    EXPECT_THROW(manager.iterateModifiedModelTypeIds({}), std::bad_function_call);
}
