/*
 * Builds the scene shared by the from-to tests and makes the recorder known to the loader. Build
 * puts a recorder next to the authored components, and the events from LoopEvents call its methods
 * by name.
 */
#include "tests/framework/anim/FromToFixture.h"

#include "engine/reflect/Reflect.h"

namespace vexa::test {

// These strings are what authored events refer to, so renaming one means changing LoopEvents and
// the timer test's targetFunc too.
void FromToRecorder::Reflect(engine::TypeBuilder<FromToRecorder>& t) {
    t.Method("Record", &FromToRecorder::Record)
        .Method("Started", &FromToRecorder::Started)
        .Method("Completed", &FromToRecorder::Completed)
        .Method("AllCompleted", &FromToRecorder::AllCompleted);
}

namespace {
const engine::TypeRegistrar<FromToRecorder> registrar("FromToRecorder");
}

std::string FromToFixture::LoopEvents() {
    return R"("onLoopStarted": [{"object": 1, "component": "FromToRecorder", "method": "Started"}],
              "onLoopCompleted": [{"object": 1, "component": "FromToRecorder", "method": "Completed"}],
              "onAllLoopsCompleted": [{"object": 1, "component": "FromToRecorder", "method": "AllCompleted"}])";
}

engine::SceneObject* FromToFixture::Build(const std::string& components, const std::string& moreObjects) {
    // Extra objects are pasted straight after the first one, so a non-empty moreObjects must start
    // with a comma. The animated object stays first, which is why roots[0] finds it.
    const std::string text = R"({"objects": [{"id": 1, "name": "Animated", "active": false, "components": [)" +
                             components + R"(, {"type": "FromToRecorder"}]})" + moreObjects + "]}";
    auto op = LoadScene("FromTo", text);
    EXPECT_FALSE(op->failed()) << op->error() << " " << (Logged().empty() ? "" : Logged().back());
    if (op->failed()) return nullptr;
    roots = op->scene()->GetRootObjects();
    object = roots[0];
    recorder = object->GetComponent<FromToRecorder>();
    return object;
}

}  // namespace vexa::test
