// The game's services of the running game scene: level, configuration, pools, overlay managers and cloud save.
#pragma once

namespace vexa {

class ILevelServices;
class ICloudSaveService;
class GameResources;
class PoolSystem;
class UIOffscreenPointersManager;
class FloatingUITextManager;
class FloatingWorldTextsManager;

class IVexaServicesProvider {
public:
    virtual ~IVexaServicesProvider() = default;
    virtual ILevelServices* Level() const = 0;
    virtual ICloudSaveService* CloudSaveService() const = 0;
    virtual GameResources* Resources() const = 0;
    virtual vexa::PoolSystem* PoolSystem() const = 0;
    virtual UIOffscreenPointersManager* PointersManager() const = 0;
    virtual vexa::FloatingUITextManager* FloatingUITextManager() const = 0;
    virtual vexa::FloatingWorldTextsManager* FloatingWorldTextsManager() const = 0;
};

}  // namespace vexa
