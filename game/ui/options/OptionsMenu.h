// OptionsMenu: the options screen's graphics quality (low, medium, high: saved in the settings save, with
// the level-of-detail bias and the pressed look of its button) and its opening and closing. On the first
// launch the options are the first panel shown.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace game {

class PanelsManager;
class SettingsSaveEntity;

class OptionsMenu : public engine::MonoBehaviour {
public:
    static constexpr int LowMemoryMegabytes = 1200;

    engine::Ref<engine::Text> _detail;
    // The object that opens the options, hidden while they are shown.
    engine::Ref<engine::GameObject> _buttonMain;
    // The options screen itself.
    engine::Ref<engine::GameObject> _options;
    engine::Ref<engine::Image> _btLow;
    engine::Ref<engine::Image> _btMedium;
    engine::Ref<engine::Image> _btHigh;
    std::shared_ptr<engine::Sprite> _normal;
    std::shared_ptr<engine::Sprite> _press;

    void Awake() override;
    void Start() override;

    // "medium", "high", or anything else for low.
    void Options(const std::string& name);
    void OpenOption();
    void OnBack();

    static void Describe(engine::TypeBuilder<OptionsMenu>& t);

private:
    // The looks of the saved quality; false (nothing changed) for a value other than 0, 1 or 2.
    bool ShowQuality(int quality);
    void Save();

    // Runtime state
    engine::Ref<PanelsManager> panelsManager;
    engine::Ref<engine::Object> saves;
    SettingsSaveEntity* settingsSave = nullptr;
};

}  // namespace game
