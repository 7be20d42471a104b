// `BehaviorVariables`: the variable names the agent runtime and the level write into the agents' trees; "c_" names
// belong to each agent's own tree, "g_" names are the runtime's globals shared by every tree.
#pragma once

namespace vexa {

class BehaviorVariables {
public:
    static constexpr const char* Agent = "c_Agent";
    static constexpr const char* ChildVexa = "c_ChildVexa";
    static constexpr const char* EnemyLayer = "c_EnemyLayer";
    static constexpr const char* AttackAnimation = "c_AttackAnimation";
    static constexpr const char* AttackRange = "c_AttackRange";
    static constexpr const char* AggroRange = "c_AggroRange";
    static constexpr const char* DeAggroRange = "c_DeAggroRange";
    static constexpr const char* TurnSpeed = "c_TurnSpeed";
    static constexpr const char* Damage = "c_Damage";
    static constexpr const char* AIPathfinder = "c_AIPathfinder";
    static constexpr const char* FollowDistance = "c_FollowDistance";
    static constexpr const char* AttackDelays = "c_AttackDelaysConfig";
    static constexpr const char* CommitAttackDelay = "c_CommitAttackDelay";
    static constexpr const char* TargetDetectedAnimation = "c_TargetDetectedAnimation";
    static constexpr const char* RotatorTransform = "c_RotatorTransform";
    static constexpr const char* LocationModule = "c_LocationModule";
    static constexpr const char* AttackModule = "c_AttackModule";
    static constexpr const char* AttackBehaviorComponent = "c_AttackBehaviorComponent";
    static constexpr const char* Timer = "g_Timer";
    static constexpr const char* Player = "g_Player";
    static constexpr const char* VexaBase = "g_VexaBase";
};

}  // namespace vexa
