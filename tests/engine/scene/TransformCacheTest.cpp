/*
 * Drives a four-level chain of transforms through sequences of moves, turns, scalings and
 * reparenting, and checks that values derived lazily stay right. After a step, the fixture copies
 * the chain's local values onto new transforms and compares the world-space reads of both. Those
 * reads also leave the long-lived chain with derived values in place, so the next step has
 * something to make stale. A sequence of steps is one test parameter.
 */
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/EngineFixture.h"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

namespace {

using engine::Transform;

// A walker under a turned, scaled parent under a moved grandparent, with a child of its own.
struct Chain {
    Transform* grand;
    Transform* parent;
    Transform* walker;
    Transform* child;
};

// A named change to the chain; the name goes into the failure messages, so a mismatch tells which
// step came just before it.
struct Step {
    const char* name;
    std::function<void(Chain&)> apply;
};

struct CacheCase {
    std::string name;
    std::vector<Step> steps;
};

// The tolerance is absolute, which suits the small coordinates used here.
void expectNear(glm::vec3 a, glm::vec3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

// A quaternion and its negative are the same rotation, and then the dot product is -1, so the
// absolute value is compared with 1. This holds for unit quaternions.
void expectNear(glm::quat a, glm::quat b, const std::string& what) {
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f) << what;
}

void expectNear(const glm::mat4& a, const glm::mat4& b, const std::string& what) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) EXPECT_NEAR(a[c][r], b[c][r], 1e-4f) << what << " [" << c << "][" << r << "]";
}

class TransformCacheTest : public testing_support::EngineFixture, public testing::WithParamInterface<CacheCase> {
protected:
    Chain build() {
        Chain chain;
        chain.grand = &scene().createObject("Grand").transform();
        chain.parent = &scene().createObject("Parent", chain.grand).transform();
        chain.walker = &scene().createObject("Walker", chain.parent).transform();
        chain.child = &scene().createObject("Child", chain.walker).transform();
        chain.grand->setLocalPosition({4, 0, -2});
        chain.parent->setLocalPosition({1, 2, 3});
        chain.parent->setLocalEulerAngles({0, 30, 10});
        chain.parent->setLocalScale({2, 2, 2});
        chain.child->setLocalPosition({0, 1, 0.5f});
        return chain;
    }

    // The same hierarchy and local values on transforms that have never derived anything: what an eager
    // transform reads.
    Chain fresh(const Chain& from) {
        // Parents come before children in this list, so when the inner loop looks for a parent its
        // copy is already made. The link is read from the source as it is now: once walker hangs
        // from grand, i = 2 matches j = 0 and the copy is attached to copies[0]. The grandparent
        // matches nothing and becomes a root.
        const Transform* sources[] = {from.grand, from.parent, from.walker, from.child};
        Transform* copies[4] = {};
        for (int i = 0; i < 4; ++i) {
            Transform* parent = nullptr;
            for (int j = 0; j < i; ++j)
                if (sources[i]->parent() == sources[j]) parent = copies[j];
            copies[i] = &scene().createObject("Fresh", parent).transform();
            copies[i]->setLocalPosition(sources[i]->localPosition());
            copies[i]->setLocalRotation(sources[i]->localRotation());
            copies[i]->setLocalScale(sources[i]->localScale());
        }
        return {copies[0], copies[1], copies[2], copies[3]};
    }

    void expectSameReads(const Chain& lazy, const std::string& after) {
        const Chain eager = fresh(lazy);
        const std::tuple<Transform*, Transform*, const char*> pairs[] = {{lazy.walker, eager.walker, "walker"},
                                                                         {lazy.child, eager.child, "child"}};
        for (auto [l, e, who] : pairs) {
            const std::string what = after + ": " + who;
            expectNear(l->position(), e->position(), what + " position");
            // The fourth column of the matrix holds the translation, so a position and a matrix
            // that went stale separately would disagree here.
            expectNear(l->position(), glm::vec3(l->localToWorld()[3]), what + " position against its matrix");
            expectNear(l->rotation(), e->rotation(), what + " rotation");
            expectNear(l->localToWorld(), e->localToWorld(), what + " localToWorld");
            expectNear(l->worldToLocal(), e->worldToLocal(), what + " worldToLocal");
            expectNear(l->inverseTransformPoint({1, 1, 1}), e->inverseTransformPoint({1, 1, 1}), what + " inverse");
        }
        scene().discardUnstarted(eager.grand->gameObject()); // the copy's only root
    }
};

TEST_P(TransformCacheTest, ReadsAfterEachStepEqualThoseOfAFreshTransform) {
    Chain chain = build();
    // The same chain lives through the whole sequence; building a new one per step would lose the
    // values left from earlier reads.
    for (const Step& step : GetParam().steps) {
        step.apply(chain);
        expectSameReads(chain, step.name);
    }
}

const Step walk{"walk (lookAt, translate, position)", [](Chain& c) {
                    c.walker->lookAt({10, 0, 10});
                    c.walker->translate({0, 0, 0.3f});
                    (void)c.walker->position();
                }};
const Step place{"setPosition", [](Chain& c) { c.walker->setPosition({-1, 2, 5}); }};
// Nothing is read between the two calls, so the second starts from whatever state the first
// leaves.
const Step placeTwice{"setPosition twice", [](Chain& c) {
                          c.walker->setPosition({3, 0, 0});
                          c.walker->setPosition({3, 1, 0});
                      }};
const Step moveParent{"parent moved", [](Chain& c) { c.parent->setLocalPosition({0, -1, 2}); }};
const Step turnGrand{"grandparent turned", [](Chain& c) { c.grand->rotate({0, 45, 0}); }};
const Step scaleParent{"parent scaled", [](Chain& c) { c.parent->setLocalScale({1, 3, 0.5f}); }};
const Step turnWorld{"rotate in world space", [](Chain& c) { c.walker->rotate({10, 0, 0}, true); }};
const Step translateWorld{"translate in world space", [](Chain& c) { c.walker->translate({1, 0, 0}, true); }};
const Step setRotation{"setRotation",
                       [](Chain& c) { c.walker->setRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0))); }};
const Step reparent{"walker moved to the grandparent", [](Chain& c) { c.walker->setParent(c.grand, true); }};
// Derives the parent's own inverse and rotation first, so the change that follows has to
// invalidate values already computed there and below it.
const Step readParentFirst{"parent read, then moved", [](Chain& c) {
                               (void)c.parent->worldToLocal();
                               (void)c.parent->rotation();
                               c.parent->setLocalEulerAngles({5, 0, 0});
                           }};

// The last argument turns the case name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Sequences, TransformCacheTest,
    testing::Values(CacheCase{"WalkEachFrame", {walk, walk, walk}},
                    CacheCase{"PlaceUnderAMovingParent", {place, moveParent, place, placeTwice, moveParent}},
                    CacheCase{"AncestorsChangeBetweenWalks", {walk, turnGrand, walk, scaleParent, walk}},
                    CacheCase{"WorldSpaceSteps", {turnWorld, translateWorld, setRotation, walk}},
                    CacheCase{"CachesReadBeforeAChange", {readParentFirst, place, readParentFirst, walk}},
                    CacheCase{"Reparenting", {walk, reparent, place, turnGrand, walk}}),
    [](const testing::TestParamInfo<CacheCase>& info) { return info.param.name; });

} // namespace
