#include "app/HeadlessRunner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <iomanip>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/WavFileWriter.h"
#include "engine/content/BuildSettings.h"
#include "engine/content/ContentRoot.h"
#include "engine/content/ContentSceneSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/RandomGenerator.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gl/GameWindow.h"
#include "engine/gl/OffscreenFrame.h"
#include "engine/gl/PngFile.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"
#include "engine/nav/Pathfinder.h"
#include "engine/nav/PhysicsNavScanWorld.h"
#include "engine/net/Http.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/actors/agents/AIAgent.h"
#include "game/actors/agents/AgentTypeExtensions.h"
#include "game/actors/agents/Minion.h"
#include "game/actors/player/Player.h"
#include "game/actors/player/PlayerAction.h"
#include "game/actors/player/PlayerLocator.h"
#include "game/actors/player/PlayerMovementController.h"
#include "game/core/config/ConfigLookup.h"
#include "game/core/energy/EnergyGenerator.h"
#include "game/core/level/ILevelServices.h"
#include "game/core/level/RaidScene.h"
#include "game/core/loot/LootObject.h"
#include "game/core/services/The.h"
#include "game/progression/hunt/HuntLevel.h"
#include "game/progression/hunt/HuntManager.h"
#include "game/progression/hunt/HuntObjectiveTracker.h"
#include "game/progression/nest/MinionManager.h"
#include "game/progression/quests/QuestManager.h"
#include "game/progression/quests/QuestProcessor.h"
#include "game/progression/quests/guidance/QuestArrowHelper.h"
#include "game/progression/quests/guidance/QuestPointerHelper.h"
#include "game/progression/raids/Encounter.h"
#include "game/progression/raids/EncounterObjective.h"
#include "game/progression/raids/EncounterStage.h"
#include "game/progression/tutorial/Tutorial.h"
#include "game/ui/lootboxes/LootBox.h"

namespace vexa {
namespace {

// The signal that asked the run to end, 0 while none has.
std::atomic<int> interruptedBy{0};

extern "C" void OnSignal(int signal) {
    interruptedBy = signal;
}

static_assert(HeadlessRunner::kFrameSeconds == 1.0 / 60.0, "a timeline's latest time counts frames at 60 a second");

const char* SignalName(int signal) {
    return signal == SIGINT ? "SIGINT" : signal == SIGTERM ? "SIGTERM" : "a signal";
}

std::string SceneName(engine::Scene* s) {
    return s != nullptr ? s->name() : "(none)";
}

// In a hunt, ", in LEVEL: enemies K/N, camps K/N, loot TYPE AMOUNT ..." (the hunt level's name, each objective's
// progress, the tally of this hunt so far, "none" while empty); nothing in the base.
void WriteHunt(std::ostream& out, ILevelServices& level) {
    const HuntManager* hunts = level.HuntManager();
    const HuntLevel* huntLevel = hunts != nullptr ? hunts->GetActiveHuntLevel() : nullptr;
    if (huntLevel == nullptr) return;
    out << ", in " << huntLevel->sceneObject().name();
    if (const HuntObjectiveTracker* tracker = hunts->ObjectiveTracker()) {
        const char* names[] = {"enemies", "camps"};
        int i = 0;
        for (const auto& objective : tracker->AllObjectives())
            out << (i == 0 ? ": " : ", ") << names[std::min(i++, 1)] << " " << objective->GetProgressString();
    }
    out << ", loot";
    if (hunts->CollectedLoot().empty()) out << " none";
    for (const auto& [type, amount] : hunts->CollectedLoot())
        out << " " << ConfigLookup::EnumName(type) << " " << amount;
}

// While an encounter runs, ", in SCENE, encounter TYPE, stage K/N, targets D/T" (the raid scene's name, the
// encounter's type, the stage being played counted from 1, and each of its objectives' progress); nothing otherwise.
void WriteRaid(std::ostream& out) {
    const auto* encounter = dynamic_cast<const Encounter*>(RaidScene::ActiveRaid());
    if (encounter == nullptr) return;
    const engine::Scene* scene = encounter->sceneObject().scene();
    out << ", in " << (scene != nullptr ? scene->name() : "(none)") << ", encounter "
        << ConfigLookup::EnumName(encounter->Type());
    const EncounterStage* stage = encounter->CurrentStage();
    if (stage == nullptr) return;
    out << ", stage " << encounter->GetStageIndex(*stage) + 1 << "/" << encounter->GetStageCount();
    for (const EncounterObjective* objective : stage->GetStageObjectives())
        out << ", targets " << objective->GetProgressString();
}

// ", loot box CURRENCY offered" (or "waiting", or "hidden") for each loot box in the world; nothing without one.
void WriteLootBoxes(std::ostream& out) {
    for (const LootBox* box : engine::FindObjectsOfType<LootBox>())
        out << ", loot box " << ConfigLookup::EnumName(box->config().currencyType) << " "
            << (box->IsPaused()    ? "waiting"
                : box->IsOffered() ? "offered"
                                   : "hidden");
}

// The onboarding steps showing their hints now, by name ("Movement, Attack"), or "nothing".
std::string TutorialShown() {
    std::string shown;
    for (const Tutorial* step : engine::FindObjectsOfType<Tutorial>())
        if (step->IsShown()) shown += (shown.empty() ? "" : ", ") + ConfigLookup::EnumName(step->TutorialType());
    return shown.empty() ? "nothing" : shown;
}

// The name of the object the current quest's shown guide marks (the pointer's first, else the arrow's); empty while
// no guide is shown.
std::string GuidedTarget() {
    const ILevelServices* level = The::TryLevelServices();
    const QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    if (quests == nullptr) return {};
    for (const QuestHelper* guide : {static_cast<const QuestHelper*>(quests->PointerHelper()),
                                     static_cast<const QuestHelper*>(quests->ArrowHelper())}) {
        if (guide == nullptr) continue;
        for (const engine::Transform* marker : guide->HelperObjects()) {
            const engine::Transform* target = marker->parent();
            if (target != nullptr && marker->sceneObject().activeInHierarchy()) return target->sceneObject().name();
        }
    }
    return {};
}

// The current quest's description and progress ("Clear the rubble 1/3"); empty while the chain has none.
std::string CurrentQuestText() {
    const ILevelServices* level = The::TryLevelServices();
    const QuestManager* quests = level != nullptr ? level->QuestManager() : nullptr;
    const QuestProcessor* quest = quests != nullptr ? quests->CurrentQuest() : nullptr;
    if (quest == nullptr) return {};
    return quest->Quest().Description() + " " + quest->GetProgressStr();
}

// "Base, energy 25" (the hunt level's name in a hunt, else where the player's zones say he is, "Unset" between them;
// then the energy he has); empty before the game scene has made him.
std::string PlaceText() {
    ILevelServices* level = The::TryLevelServices();
    if (level == nullptr || level->Player() == nullptr) return {};
    const HuntManager* hunts = level->HuntManager();
    const HuntLevel* hunt = hunts != nullptr ? hunts->GetActiveHuntLevel() : nullptr;
    const std::string place = hunt != nullptr ? hunt->sceneObject().name() : PlayerLocator::CurrentLocationName();
    return place + ", energy " + std::to_string(EnergyGenerator::Energy());
}

// ", squad N, M alive" once the base's squad has a minion: how many were made and how many of them are not dead.
void WriteSquad(std::ostream& out) {
    const MinionManager* squad = MinionManager::Find();
    if (squad == nullptr) return;
    const std::vector<Minion*> minions = squad->ActiveMinions();
    if (minions.empty()) return;
    const auto alive = std::count_if(minions.begin(), minions.end(), [](const Minion* m) { return m->IsAlive(); });
    out << ", squad " << minions.size() << ", " << alive << " alive";
}

// ", player at (x, y, z), ACTION, N pickups, N enemies alive, health H" once the game scene has made the player (the
// action's type, or "moving", or "no action"; the pickups not yet collected; the enemy agents still alive; the
// player's health); nothing before.
void WritePlayer(std::ostream& out) {
    ILevelServices* level = The::TryLevelServices();
    Player* player = level != nullptr ? level->Player() : nullptr;
    if (player == nullptr) return;
    const engine::Vector3 p = player->transform().position();
    out << ", player at (" << p.x << ", " << p.y << ", " << p.z << "), ";
    const PlayerMovementController* movement = player->sceneObject().GetComponent<PlayerMovementController>();
    if (movement != nullptr && movement->IsMoving()) {
        out << "moving";
    } else if (const PlayerAction* action = player->GetCurrentAction()) {
        const engine::TypeInfo* type = engine::TypeRegistry::TypeOf(*action);
        out << (type != nullptr ? type->name() : "an action");
    } else {
        out << "no action";
    }
    // Pickups in the world that no magnet has taken yet: a collected one goes back to its pool, inactive.
    int lying = 0;
    for (const LootObject* pickup : engine::FindObjectsOfType<LootObject>())
        if (pickup->canBeCollected()) ++lying;
    out << ", " << lying << " pickups";
    int enemies = 0;
    for (const AIAgent* agent : engine::FindObjectsOfType<AIAgent>())
        if (agent->IsAlive() && agent->AgentType() != AgentType::Undefined &&
            !AgentTypeExtensions::IsMinion(agent->AgentType()))
            ++enemies;
    out << ", " << enemies << " enemies alive, health " << player->CurrentHealth();
    WriteHunt(out, *level);
    WriteSquad(out);
    WriteRaid(out);
    WriteLootBoxes(out);
}

}  // namespace

HeadlessRunner::HeadlessRunner(CommandLine options, std::ostream& out, std::ostream& err)
    : options_(std::move(options)), out_(out), err_(err) {}

HeadlessRunner::~HeadlessRunner() = default;

int HeadlessRunner::Run() {
    // The debug lines are the developers'; a player sees the status lines and real problems.
    engine::Log::SetFilter(options_.verbose ? engine::LogType::Debug : engine::LogType::Warning);
    interruptedBy = 0;
    if (options_.input) {
        auto script = InputScript::Load(options_.input->string());
        if (!script) {
            err_ << "vexa: " << script.error().message << "\n";
            return 2;
        }
        script_ = std::move(*script);
        // A few frames past the last step, for the fingers it queued to finish.
        if (!script_->steps().empty())
            scriptEndFrame_ = InputScript::FrameOf(script_->steps().back().time, kFrameSeconds) + 8;
    }
    if (options_.audioOut) {
        // Made before the game starts, so a path that cannot take the file is refused without playing.
        auto writer = engine::WavFileWriter::Create(*options_.audioOut, engine::AudioOutput::kSampleRate,
                                                    engine::AudioOutput::kChannels);
        if (!writer) {
            err_ << "vexa: --audio-out: " << writer.error().message << "\n";
            return 2;
        }
        audioOut_ = std::move(*writer);
    }
    if (options_.screenshot) {
        if (auto writable = engine::PngFile::CheckWritable(*options_.screenshot); !writable) {
            err_ << "vexa: --screenshot: " << writable.error().message << "\n";
            return 2;
        }
    }
    // A timeline's pictures too: a run that could not keep them is refused before it plays.
    for (const InputScript::Step& step : script_ ? script_->steps() : std::vector<InputScript::Step>{}) {
        if (step.kind != InputScript::Kind::Screenshot) continue;
        if (auto writable = engine::PngFile::CheckWritable(step.file); !writable) {
            err_ << "vexa: " << options_.input->string() << ":" << step.line
                 << ": screenshot: " << writable.error().message << "\n";
            return 2;
        }
    }
    if (const int failed = Prepare(); failed != 0) {
        err_ << "vexa: " << failure_ << "\n";
        return failed;
    }
    if (options_.window) {
        auto window = engine::GameWindow::Open(engine::Screen::width(), engine::Screen::height());
        if (!window) {
            failure_ = "--window: " + window.error().message;
            return Finish();
        }
        window_ = std::move(*window);
        windowInput_ = &engine::Input::AddSource<engine::ScriptedInput>();
    }
    if (audioOut_) engine::AudioOutput::SetCapturing(true);
    Loop();
    return Finish();
}

int HeadlessRunner::Prepare() {
    auto dataDir = engine::DataFolder::Resolve(options_.dataDir ? options_.dataDir->string() : std::string());
    if (!dataDir) {
        // A bad argument (or setting), like any other.
        failure_ = "no data folder: " + dataDir.error().message;
        return 2;
    }
    // Two copies on one folder would each play from what it read and write over the other's saves.
    auto lock = engine::DataFolderLock::Acquire(*dataDir, engine::DataFolderLock::Kind::Exclusive,
                                                engine::SqlitePreferenceStore::kDefaultBusyTimeoutMs);
    if (!lock) {
        failure_ = lock.error().message + "; nothing was changed. Close the other copy of the game, then start again.";
        return 1;
    }
    if (!lock->held())
        engine::Log::Warning("vexa: " + lock->whyNotHeld() + ": a second copy of the game on it would not be stopped");
    folderLock_ = std::move(*lock);
    engine::Application::SetDataPath(*dataDir);
    // An unreadable store is logged, kept under a backup name and replaced by an empty one: play goes on. A store
    // that is there but cannot be read now (locked by another program, no permission) is left alone, and
    // the game does not start: playing on would be a new player's session that can never be saved.
    auto opened = engine::Preferences::Open(
        std::make_unique<engine::SqlitePreferenceStore>(*dataDir / engine::SqlitePreferenceStore::kFileName));
    if (!opened && engine::Preferences::refusesWrites()) {
        failure_ = "the saved progress cannot be read (" + opened.error().message +
                   "); nothing was changed. Close any other copy of the game and check the data folder's "
                   "permissions, then start again.";
        return 1;
    }

    engine::ContentRoot::Set(engine::ContentRoot::Resolve(options_.contentDir));
    auto build = engine::BuildSettings::Load(engine::ContentRoot::File("build.json"));
    if (!build) {
        failure_ = "bad content: " + build.error().message;
        return 1;
    }
    build->Apply();
    engine::SceneManager::SetSource(std::make_shared<engine::ContentSceneSource>());

    // The frames, the wall clock and the random draws all follow the run alone, so a run plays the same on a fast or a
    // slow machine, and again. The clock starts on a whole second: what counts whole seconds (a generator's next
    // pickup, a timer's end) then turns at the same frame in every run, whatever fraction of a second it started at.
    auto clock = std::make_shared<engine::VirtualClock>();
    const double start = wallClockStart_.value_or(engine::SystemWallClock().UnixSecondsPrecise());
    wallClock_ = std::make_shared<engine::RunWallClock>(clock, std::floor(start));
    engine::Engine::Instance().Configure({clock, wallClock_});
    engine::RandomGenerator::Seed(kRandomSeed);
    engine::SceneManager::sceneLoaded.Add(this, [this](engine::Scene* s, engine::LoadSceneMode mode) {
        out_ << "vexa: scene " << s->name() << " loaded ("
             << (mode == engine::LoadSceneMode::Single ? "single" : "additive") << ")\n"
             << std::flush;
    });
    engine::SceneManager::sceneLoadFailed.Add(this, [this](const std::string& name, const std::string& error) {
        if (failure_.empty()) failure_ = "bad content: scene " + name + ": " + error;
    });
    previousSigint_ = std::signal(SIGINT, OnSignal);
    previousSigterm_ = std::signal(SIGTERM, OnSignal);
    engine::Engine::Instance().Start();
    // The navigation graphs read the world through physics.
    engine::Pathfinder::SetScanWorld(std::make_shared<engine::PhysicsNavScanWorld>());
    if (script_) {
        const engine::Vector2 screen(static_cast<float>(engine::Screen::width()),
                                     static_cast<float>(engine::Screen::height()));
        script_->QueueFingers(engine::Input::AddSource<engine::ScriptedInput>(), screen, kFrameSeconds);
    }
    return 0;
}

void HeadlessRunner::RunScriptSteps() {
    if (!script_) return;
    const auto& steps = script_->steps();
    for (; nextStep_ < steps.size() && InputScript::FrameOf(steps[nextStep_].time, kFrameSeconds) <= frames_;
         ++nextStep_) {
        switch (steps[nextStep_].kind) {
            case InputScript::Kind::FocusLost:
                engine::Engine::Instance().RaiseFocus(false);
                break;
            case InputScript::Kind::FocusBack:
                engine::Engine::Instance().RaiseFocus(true);
                break;
            case InputScript::Kind::Clock:
                if (wallClock_) wallClock_->Jump(steps[nextStep_].clockSeconds);
                break;
            case InputScript::Kind::Quit:
                engine::Application::Quit();
                break;
            case InputScript::Kind::Screenshot:
                if (auto written = WriteScreenshot(steps[nextStep_].file); !written) {
                    // As with the last frame's picture: the run goes on and ends in a failure.
                    err_ << "vexa: the picture " << steps[nextStep_].file
                         << " could not be saved: " << written.error().message << "\n";
                    screenshotFailed_ = true;
                } else {
                    out_ << "vexa: " << std::fixed << std::setprecision(1) << engine::Time::unscaledTime()
                         << " s, frame " << frames_ << ", picture " << steps[nextStep_].file << "\n";
                }
                break;
            default:
                break;  // fingers were queued on the scripted source
        }
    }
}

void HeadlessRunner::Loop() {
    engine::Engine& engine = engine::Engine::Instance();
    const bool bounded = options_.seconds.has_value() || options_.frames.has_value();
    long limit = options_.frames.value_or(0);
    if (options_.seconds) limit = std::lround(*options_.seconds / kFrameSeconds);
    auto next = std::chrono::steady_clock::now();
    while (interruptedBy == 0 && failure_.empty() && !engine::Application::quitRequested() &&
           (!bounded || frames_ < limit)) {
        RunScriptSteps();
        PollWindow();
        if (engine::Application::quitRequested()) break;
        // The virtual clock stands still while the network answers, so a slow server gives the same run as a fast
        // one; each request still ends within its own time limit.
        (void)engine::Http::WaitForAnswers();
        // Only a benchmark watching the frames pays for the clock reads.
        const bool timed = static_cast<bool>(frameObserver_);
        const auto tickBegin = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point{};
        engine.Tick(kFrameSeconds);
        const auto tickEnd = timed ? std::chrono::steady_clock::now() : tickBegin;
        DrainAudio();
        ++frames_;
        if (timed) frameObserver_(frames_, std::chrono::duration_cast<std::chrono::nanoseconds>(tickEnd - tickBegin));
        if (window_) window_->Present();
        // The sound file can no longer be finished: playing on would only make a run that ends in a failure anyway.
        if (audioOut_ && audioOut_->failed()) break;
        // Its own line, on the frame the hints change, so that the status lines stay as they were.
        if (std::string shown = TutorialShown(); shown != tutorialShown_) {
            out_ << "vexa: " << std::fixed << std::setprecision(2) << engine::Time::unscaledTime()
                 << " s, tutorial shows " << shown << "\n"
                 << std::flush;
            tutorialShown_ = std::move(shown);
        }
        if (frames_ % 60 == 0) {
            auto* active = engine::SceneManager::GetActiveScene();
            out_ << "vexa: " << std::fixed << std::setprecision(1) << engine::Time::unscaledTime() << " s, frame "
                 << engine::Time::frameCount() << ", scene " << SceneName(active) << ", " << engine.objectCount()
                 << " objects";
            WritePlayer(out_);
            out_ << "\n";
            // On a line of its own, as the guide moves on: the status line's fields keep their places.
            if (std::string guided = GuidedTarget(); guided != guided_) {
                guided_ = std::move(guided);
                out_ << "vexa: " << engine::Time::unscaledTime() << " s, frame " << engine::Time::frameCount()
                     << ", guiding to " << (guided_.empty() ? std::string("nothing") : guided_) << "\n";
            }
            // Also a line of its own, as the chain or its progress moves on.
            if (std::string quest = CurrentQuestText(); quest != quest_) {
                quest_ = std::move(quest);
                out_ << "vexa: " << engine::Time::unscaledTime() << " s, frame " << engine::Time::frameCount()
                     << ", quest " << (quest_.empty() ? std::string("none") : quest_) << "\n";
            }
            // Where the player is and his energy, also a line of its own as either changes.
            if (std::string place = PlaceText(); place != place_) {
                place_ = std::move(place);
                if (!place_.empty())
                    out_ << "vexa: " << engine::Time::unscaledTime() << " s, frame " << engine::Time::frameCount()
                         << ", where " << place_ << "\n";
            }
            // Each line as it happens, also into a pipe: whoever reads it may be waiting on it.
            out_ << std::flush;
        }
        // A script's steps play as fast as the frames run; after them an unbounded run keeps real time so it does
        // not spin.
        const bool scripted = frames_ <= scriptEndFrame_;
        if (window_ || (!bounded && !scripted)) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
        }
    }
}

void HeadlessRunner::PollWindow() {
    if (!window_) return;
    const engine::GameWindow::Events events = window_->Poll(*windowInput_);
    if (events.focusChange != 0) engine::Engine::Instance().RaiseFocus(events.focusChange > 0);
    if (events.screenshot) {
        const std::string name = "vexa-window-" + std::to_string(++windowShots_) + ".png";
        if (auto written = engine::PngFile::Write(name, window_->LastFrame()); written) {
            out_ << "vexa: the window's picture is in " << name << "\n" << std::flush;
        } else {
            err_ << "vexa: " << written.error().message << "\n";
        }
    }
    // Closing the window is the game quitting, which saves.
    if (events.closed) engine::Application::Quit();
}

engine::Result<void> HeadlessRunner::WriteScreenshot(const std::filesystem::path& path) {
    if (window_) return engine::PngFile::Write(path, window_->LastFrame());
    auto picture = engine::OffscreenFrame::Capture(engine::Screen::width(), engine::Screen::height());
    if (!picture) return tl::unexpected(picture.error());
    return engine::PngFile::Write(path, *picture);
}

void HeadlessRunner::DrainAudio() {
    if (!audioOut_) return;
    audioOut_->Append(engine::AudioOutput::captured());
    engine::AudioOutput::ClearCaptured();
}

int HeadlessRunner::Finish() {
    engine::SceneManager::sceneLoaded.Remove(this);
    engine::SceneManager::sceneLoadFailed.Remove(this);
    // The last frame as it stands, before quitting takes the scenes down.
    engine::Result<void> picture;
    if (options_.screenshot && failure_.empty()) picture = WriteScreenshot(*options_.screenshot);
    engine::Engine::Instance().Quit();
    auto flushed = engine::Preferences::Flush();
    engine::Result<void> sound;
    if (audioOut_) {
        DrainAudio();
        engine::AudioOutput::SetCapturing(false);
        sound = audioOut_->Finish();
        if (sound && audioOut_->full()) {
            err_ << "vexa: " << audioOut_->path().string() << " holds the run's first " << std::fixed
                 << std::setprecision(1) << audioOut_->secondsWritten() << " s, as much as a WAV file can\n";
        }
        audioOut_.reset();
    }
    if (!sound) err_ << "vexa: the run's sound could not be saved: " << sound.error().message << "\n";
    if (!picture) err_ << "vexa: the run's picture could not be saved: " << picture.error().message << "\n";
    window_.reset();
    // Only now: a second Ctrl-C during the save above would have cut it short.
    std::signal(SIGINT, previousSigint_ == SIG_ERR ? SIG_DFL : previousSigint_);
    std::signal(SIGTERM, previousSigterm_ == SIG_ERR ? SIG_DFL : previousSigterm_);
    const int signal = interruptedBy;
    if (signal != 0) {
        err_ << "vexa: interrupted by " << SignalName(signal) << " after " << frames_ << " frames (" << std::fixed
             << std::setprecision(1) << frames_ * kFrameSeconds << " s)"
             << (flushed ? "; the run ended in order and the progress was saved" : "") << "\n";
    }
    if (!failure_.empty()) {
        err_ << "vexa: " << failure_ << "\n";
        return 1;
    }
    if (!flushed) {
        err_ << "vexa: progress could not be saved: " << flushed.error().message << "\n";
        return 1;
    }
    if (!sound || !picture || screenshotFailed_) return 1;
    if (signal != 0) return 128 + signal;
    out_ << "vexa: stopped after " << frames_ << " frames (" << std::fixed << std::setprecision(1)
         << frames_ * kFrameSeconds << " s)\n";
    return 0;
}

}  // namespace vexa
