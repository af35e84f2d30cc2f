/*
 * Turns a button's quality name into a row of settings, applies it to the engine and stores its
 * number in the settings save. Awake has to run first, since it fetches the settings that the
 * later calls test for null. Start then applies the stored level-of-detail bias, and OpenOption
 * repaints the three buttons from the stored number. Without settings a chosen quality still takes
 * effect but is not remembered.
 */
#include "game/ui/options/OptionsMenu.h"

#include "engine/data/Field.h"
#include "engine/platform/QualitySettings.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/panels/PanelsManager.h"
#include "game/core/saves/SaveEntities.h"
#include "game/core/saves/SettingsSaveEntity.h"
#include "game/core/services/ServiceLocator.h"
#include "game/core/startup/AdsManager.h"

namespace game {

namespace {

// The number written to the save ties a row to its button: ShowQuality compares the same 0, 1 or
// 2.
struct QualityRow {
    int saved;
    float lodBias;
    const char* detail;
};

const QualityRow kLow{0, 1.0f, "Less Cars/Humans & Deformation vehicles off (LOW)"};
const QualityRow kMedium{1, 1.5f, "Medium Cars/Humans & Deformation vehicles off (MEDIUM)"};
const QualityRow kHigh{2, 2.0f, "Many Cars/Humans & Deformation vehicles on (HIGH)"};

}  // namespace

void OptionsMenu::Describe(engine::TypeBuilder<OptionsMenu>& t) {
    engine::Field(t, "_detail", &OptionsMenu::_detail);
    engine::Field(t, "_buttonMain", &OptionsMenu::_buttonMain);
    engine::Field(t, "_options", &OptionsMenu::_options);
    engine::Field(t, "_btLow", &OptionsMenu::_btLow);
    engine::Field(t, "_btMedium", &OptionsMenu::_btMedium);
    engine::Field(t, "_btHigh", &OptionsMenu::_btHigh);
    engine::Field(t, "_normal", &OptionsMenu::_normal);
    engine::Field(t, "_press", &OptionsMenu::_press);
    t.Method("Options", &OptionsMenu::Options);
    t.Method("OpenOption", &OptionsMenu::OpenOption);
    t.Method("OnBack", &OptionsMenu::OnBack);
}

void OptionsMenu::Awake() {
    panelsManager = ServiceLocator::Get<PanelsManager>();
    if (auto* entities = ServiceLocator::Get<SaveEntities>()) {
        saves = entities;
        settingsSave = entities->SettingsSave();
    }
}

void OptionsMenu::Save() {
    if (saves && settingsSave)
        settingsSave->Save(true);
}

void OptionsMenu::Start() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    if (!saves || !settingsSave)
        return;
    // Before the panel switcher shows its default panel (it starts after this component).
    if (!settingsSave->firstLaunch) {
        if (panelsManager)
            panelsManager->defaultPanelType = PanelType::Options;
        // The flag is true once a first launch has happened; it is saved at once, so later starts
        // leave the default panel alone.
        settingsSave->firstLaunch = true;
        Save();
    }
    // Under 1200 the text is entry 1001, from 1200 up entry 1009. It stays until Options writes
    // the chosen row's text over it.
    if (_detail)
        _detail->SetText(LocalizationManager::Instance().GetText(
            settingsSave->memoryRam < LowMemoryMegabytes ? 1001 : 1009));
    // The save holds a float, so the cast drops any fraction: 1.0 gives medium and a bias of 1.5.
    // A number outside 0 to 2 leaves the engine's bias as it was.
    const int quality = static_cast<int>(settingsSave->graphicQuality);
    if (quality == 0)
        engine::QualitySettings::SetLodBias(kLow.lodBias);
    else if (quality == 1)
        engine::QualitySettings::SetLodBias(kMedium.lodBias);
    else if (quality == 2)
        engine::QualitySettings::SetLodBias(kHigh.lodBias);
}

bool OptionsMenu::ShowQuality(int quality) {
    if (quality < 0 || quality > 2)
        return false;
    const std::pair<engine::Image*, int> looks[] = {
        {_btLow.get(), 0}, {_btMedium.get(), 1}, {_btHigh.get(), 2}};
    for (const auto& [image, level] : looks) {
        if (!image)
            continue;
        image->SetSprite(level == quality ? _press.get() : _normal.get());
        // The image keeps its old size when its sprite changes, so it is fitted again in case the
        // two sprites differ in size.
        image->SetNativeSize();
    }
    return true;
}

void OptionsMenu::Options(const std::string& name) {
    const QualityRow& row = name == "medium" ? kMedium : name == "high" ? kHigh : kLow;
    ShowQuality(row.saved);
    if (settingsSave)
        settingsSave->graphicQuality = static_cast<float>(row.saved);
    engine::QualitySettings::SetLodBias(row.lodBias);
    if (_detail)
        _detail->SetText(row.detail);
    // Shadows and antialiasing are switched off for all three rows; only the bias and the text
    // differ between them.
    engine::QualitySettings::SetShadows(engine::ShadowQuality::Disable);
    engine::QualitySettings::SetAntiAliasing(0);
    Save();
}

void OptionsMenu::OpenOption() {
    if (_buttonMain)
        _buttonMain->SetActive(false);
    if (_options)
        _options->SetActive(true);
    if (settingsSave)
        ShowQuality(static_cast<int>(settingsSave->graphicQuality));
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowAds(false);
}

void OptionsMenu::OnBack() {
    if (_buttonMain)
        _buttonMain->SetActive(true);
    if (_options)
        _options->SetActive(false);
    if (AdsManager* ads = AdsManager::Instance())
        ads->LoadFullAds();
}

}  // namespace game
