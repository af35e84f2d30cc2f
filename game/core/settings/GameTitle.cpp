/*
 * Gives each edition its name for data and its suffix for the save key.
 */
#include "game/core/settings/GameTitle.h"

namespace game {

engine::EnumNames<GameTitle> DescribeEnum(GameTitle) {
    return {{GameTitle::Unspecified, "Unspecified"},
            {GameTitle::Orrin, "Orrin"},
            {GameTitle::Tessel, "Tessel"},
            {GameTitle::Lathe, "Lathe"},
            {GameTitle::Corvet, "Corvet"},
            {GameTitle::Brisa, "Brisa"},
            {GameTitle::Vessa, "Vessa"}};
}

std::string EditionSuffix(GameTitle title) {
    switch (title) {
        case GameTitle::Lathe:
            return "Lathe";
        case GameTitle::Corvet:
            return "Corvet";
        case GameTitle::Brisa:
            return "Brisa";
        case GameTitle::Vessa:
            return "Vessa";
        // Takes in Unspecified, Orrin and Tessel. A new edition without its own case would land
        // here too and share their save.
        default:
            return "";
    }
}

}  // namespace game
