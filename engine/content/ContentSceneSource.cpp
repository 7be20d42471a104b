/*
 * Splits a scene load in two. Prepare reads the file and checks it, and the prepared object owns
 * the parsed document until Build turns it into live objects. A failure at either step comes back
 * as text in error.
 */
#include "engine/content/ContentSceneSource.h"

#include "engine/content/ObjectBuilder.h"
#include "engine/content/SceneDocument.h"

namespace engine {
namespace {

class PreparedContentScene : public IPreparedScene {
public:
    explicit PreparedContentScene(SceneDocument doc) : doc_(std::move(doc)) {}
    bool Build(Scene&, std::string& error) override {
        auto built = ObjectBuilder::Build(doc_, false);
        if (!built) {
            error = built.error().message;
            return false;
        }
        return true;
    }

private:
    SceneDocument doc_;
};

}  // namespace

std::unique_ptr<IPreparedScene> ContentSceneSource::Prepare(const std::string& name, std::string& error) {
    auto doc = SceneDocument::Load(FileOf(name));
    if (!doc) {
        error = doc.error().message;
        return nullptr;
    }
    // An unknown type or field fails the load here, before any object has been made.
    if (auto checked = ObjectBuilder::Check(*doc); !checked) {
        error = checked.error().message;
        return nullptr;
    }
    return std::make_unique<PreparedContentScene>(std::move(*doc));
}

}  // namespace engine
