// A content fixture for the from-to components: one inactive object built from authored components, a recorder of
// the values and loop events they raise, and frames of an exact binary length so times add up without rounding.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilderFwd.h"
#include "tests/support/ContentFixture.h"

namespace vexa::test {

class FromToRecorder : public engine::Component {
public:
    void Record(float value) { values.push_back(value); }
    void Started() { events.emplace_back("started"); }
    void Completed() { events.emplace_back("completed"); }
    void AllCompleted() { events.emplace_back("all"); }

    std::vector<float> values;
    std::vector<std::string> events;

    static void Reflect(engine::TypeBuilder<FromToRecorder>& t);
};

class FromToFixture : public ContentFixture {
protected:
    static constexpr double kStep = 0.125;

    // One inactive object named "Animated" (id 1) with the given components and a recorder; more objects may follow.
    engine::SceneObject* Build(const std::string& components, const std::string& moreObjects = "");
    // The loop events of a timer, bound to the recorder.
    static std::string LoopEvents();

    engine::SceneObject* object = nullptr;
    std::vector<engine::SceneObject*> roots;
    FromToRecorder* recorder = nullptr;
};

}  // namespace vexa::test
