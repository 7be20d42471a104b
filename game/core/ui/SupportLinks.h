// The build's web addresses of the players' chat, the social pages and the support desk's new-request form (the
// form's id and the keys of its five prefilled fields among them).
#pragma once

namespace vexa {

struct SupportLinks {
    // The chat's invite code (the remote "discordChannel") follows this address.
    static constexpr const char* ChatInviteAddress = "https://chat.vexa-game.example/invite/";
    static constexpr const char* InstagramPage = "https://photos.vexa-game.example/vexagame";
    static constexpr const char* FacebookPage = "https://social.vexa-game.example/vexagame";

    static constexpr const char* SupportFormAddress = "https://support.vexa-game.example/hc/requests/new";
    static constexpr const char* SupportFormId = "360001234567";
    static constexpr const char* UserIdField = "tf_360010000001";
    static constexpr const char* DeviceIdField = "tf_360010000002";
    static constexpr const char* GameVersionField = "tf_360010000003";
    static constexpr const char* DeviceModelField = "tf_360010000004";
    static constexpr const char* DeviceOsField = "tf_360010000005";
};

}  // namespace vexa
