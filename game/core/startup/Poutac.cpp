/*
 * Runs the teaser as a loop of timed calls: Awake picks the starting page, ShowAd activates it and
 * schedules NextReklama, and NextReklama hides it, steps on and calls ShowAd again. Index is the
 * current slot and is mirrored in the "index" preference, from which the next step is counted. A
 * click sets the page's "vypnout" flag to 1; DropTurnedOff later empties that slot and Kontrola
 * skips empty slots. Timers go by method name, so the names registered in Describe must match the
 * Invoke strings.
 */
#include "game/core/startup/Poutac.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Field.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/saves/SavedNumbers.h"
#include "game/core/sdk/StoreLinks.h"
#include "game/core/startup/poutacID.h"

namespace game {

using engine::PlayerPrefs;

void Poutac::Describe(engine::TypeBuilder<Poutac>& t) {
    engine::Field(t, "poutac", &Poutac::poutac);
    engine::Field(t, "ID_hry", &Poutac::ID_hry);
    engine::Field(t, "amazon", &Poutac::amazon);
    engine::Field(t, "tizen", &Poutac::tizen);
    engine::Field(t, "automatika", &Poutac::automatika);
    engine::Field(t, "GUI2D", &Poutac::GUI2D);
    t.Method("Odkliknuto", &Poutac::Odkliknuto)
        .Method("NextReklama", &Poutac::NextReklama)
        .Method("ShowAd", &Poutac::ShowAd)
        .Method("invisible", &Poutac::invisible)
        .Method("poutacRandom", &Poutac::poutacRandom);
}

std::string Poutac::OffKey(int page) {
    return "vypnout" + std::to_string(page);
}

void Poutac::Awake() {
    if (amazon || automatika)
        return;
    // While "Update" reads 0 the saved state is cleared below, including the clicked flags;
    // setting it to 1 keeps later starts from wiping them again.
    if (PlayerPrefs::GetInt("Update") == 0) {
        reset = true;
        PlayerPrefs::SetInt("Update", 1);
        PlayerPrefs::DeleteKey("Updat");
    } else {
        reset = false;
    }
    // Must be set before the reset loop, AllTurnedOff and WrapIndex, which all count up to it.
    PocetPoutacu = static_cast<int>(poutac.size());
    if (reset) {
        for (int i = 0; i < PocetPoutacu; ++i)
            PlayerPrefs::SetInt(OffKey(i), 0);
        PlayerPrefs::SetInt("poutac", 0);
        PlayerPrefs::SetInt("index", 0);
        PlayerPrefs::SetInt("indexNahoda", 0);
    }
    if (GUI2D)
        GUI2D->SetActive(true);
    if (AllTurnedOff())
        return;
    // Sets "poutac" to 1 only a second from now, so the read below still sees the old value. A
    // start that reads 0 begins at page 0; later ones read 1 and begin one page after the saved
    // index.
    Invoke("poutacRandom", 1.0f);

    PoutacIndex = PlayerPrefs::GetInt("poutac");
    if (PoutacIndex == 0) {
        Index = 0;
        PlayerPrefs::SetInt("index", 0);
    } else if (PoutacIndex == 1) {
        // Index2 cycles through 0, 1 and 2 from one start to the next.
        Index2 = SaturatingAdd(PlayerPrefs::GetInt("indexNahoda"), 1);
        if (Index2 >= 3 || Index2 < 0)
            Index2 = 0;
        PlayerPrefs::SetInt("indexNahoda", Index2);
        Index = WrapIndex(SaturatingAdd(PlayerPrefs::GetInt("index"), 1));
        PlayerPrefs::SetInt("index", Index);
    }
    DropTurnedOff();
    Kontrola();
    Invoke("ShowAd", 0.2f);
}

void Poutac::OnEnable() {
    if (!automatika)
        return;
    // Pages are the children between the first and the last two; the close, next and image controls
    // among them leave their slot empty.
    engine::Transform* root = transform();
    // With 8 children there are 5 pages: children 1 to 5 fill slots 0 to 4. Three children or
    // fewer give no pages.
    const int pages = std::max(0, root->childCount() - 3);
    poutac.assign(static_cast<size_t>(pages), nullptr);
    ID_hry.assign(static_cast<size_t>(pages), std::string());
    for (int i = 0; i < pages; ++i) {
        engine::GameObject* child = root->GetChild(i + 1)->gameObject();
        const std::string& name = child->name();
        if (name == "X" || name == "Next" || name == "Image")
            continue;
        poutac[static_cast<size_t>(i)] = child;
        if (auto* id = child->GetComponent<poutacID>())
            ID_hry[static_cast<size_t>(i)] = id->ID_hry;
    }
    PocetPoutacu = pages;
}

void Poutac::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape))
        NextReklama();
}

// The component destroys itself when disabled, so enabling the object again does not bring the
// teaser back.
void Poutac::OnDisable() {
    CancelInvoke("NextReklama");
    engine::Object::Destroy(this);
}

// Any index out of range becomes 0, not the remainder: with 4 pages, 4 and 9 both give 0. With no
// pages the result is still 0, so callers must check the vector's size before using it.
int Poutac::WrapIndex(int index) const {
    return index < 0 || index >= PocetPoutacu ? 0 : index;
}

// With no pages at all, 0 < 0 is false and the teaser is turned off as well.
bool Poutac::AllTurnedOff() {
    cislo = 0;
    for (int i = 0; i < PocetPoutacu; ++i)
        if (PlayerPrefs::GetInt(OffKey(i)) == 1)
            ++cislo;
    if (cislo < PocetPoutacu)
        return false;
    gameObject()->SetActive(false);
    if (GUI2D)
        GUI2D->SetActive(false);
    engine::Debug::Log("vypnuto");
    return true;
}

void Poutac::DropTurnedOff() {
    for (int i = 0; i < PocetPoutacu && i < static_cast<int>(poutac.size()); ++i)
        if (PlayerPrefs::GetInt(OffKey(i)) == 1)
            poutac[static_cast<size_t>(i)] = nullptr;
}

// Tries each slot at most once, starting with Index itself: with 4 pages and slot 2 empty, Index 2
// moves to 3. The result is saved so that NextReklama continues from the page really shown.
bool Poutac::Kontrola() {
    Index = WrapIndex(Index);
    bool found = false;
    for (int step = 0; step < PocetPoutacu; ++step) {
        if (Index < static_cast<int>(poutac.size()) && poutac[static_cast<size_t>(Index)]) {
            found = true;
            break;
        }
        Index = WrapIndex(Index + 1);
    }
    PlayerPrefs::SetInt("index", Index);
    return found;
}

void Poutac::ShowAd() {
    Invoke("NextReklama", 7.0f);
    if (Kontrola())
        poutac[static_cast<size_t>(Index)]->SetActive(true);
}

void Poutac::NextReklama() {
    if (amazon)
        return;
    // The back key can get here before the timer does; without the cancel, the old timer would cut
    // the next page short.
    CancelInvoke("NextReklama");
    // Hide the page before DropTurnedOff, which may empty its slot and so lose the reference
    // needed to hide it.
    if (Index >= 0 && Index < static_cast<int>(poutac.size()) && poutac[static_cast<size_t>(Index)])
        poutac[static_cast<size_t>(Index)]->SetActive(false);
    if (AllTurnedOff())
        return;
    Index = WrapIndex(SaturatingAdd(PlayerPrefs::GetInt("index"), 1));
    PlayerPrefs::SetInt("index", Index);
    DropTurnedOff();
    Kontrola();
    ShowAd();
}

// Only sets the flag; the slot itself stays filled until DropTurnedOff runs. The teaser disappears
// one second later through invisible, which also cancels the pending page change.
void Poutac::Odkliknuto() {
    Invoke("invisible", 1.0f);
    if (Index >= 0 && Index < static_cast<int>(ID_hry.size())) {
        const std::string& id = ID_hry[static_cast<size_t>(Index)];
        engine::Application::OpenURL(tizen ? StoreLinks::SecondStoreProduct(id) : StoreLinks::AppDetails(id));
    }
    PlayerPrefs::SetInt(OffKey(Index), 1);
}

void Poutac::invisible() {
    if (GUI2D)
        GUI2D->SetActive(false);
    CancelInvoke("invisible");
    CancelInvoke("NextReklama");
    gameObject()->SetActive(false);
}

void Poutac::poutacRandom() {
    PlayerPrefs::SetInt("poutac", 1);
}

}  // namespace game
