// What every window is given: the shared state, the game folder, the platform services, the cues
// and the registry.
#pragma once

#include "core/files/game_folder.h"
#include "core/frame/shared_state.h"
#include "platform/services.h"

namespace corvanta {

class window_registry;

struct app_context {
    shared_state& state;
    const game_folder& folder;
    platform_services& platform;
    shared_module& module;
    window_registry& registry;
};

// The names under which the windows are registered.
namespace window_names {
inline const QString startup = QStringLiteral("startup_form");
inline const QString sign_in = QStringLiteral("name_form");
inline const QString game = QStringLiteral("number_prop_form");
inline const QString scores = QStringLiteral("show_scores_form");
inline const QString glossary = QStringLiteral("definitions_form");
inline const QString about = QStringLiteral("about_form");
inline const QString goodbye = QStringLiteral("Good_bye_form");
} // namespace window_names

} // namespace corvanta
