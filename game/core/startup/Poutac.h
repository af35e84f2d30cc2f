// Poutac: the cross-promotion teaser. It shows one page advertising another app at a time, moving on every
// 7 seconds (or on the back key), and never again shows a page the player has clicked. What it remembers
// lives in plain preference keys ("Update", "vypnout<page>", "poutac", "index", "indexNahoda").
#pragma once

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace game {

class Poutac : public engine::MonoBehaviour {
public:
    // The pages and the store id of the app each promotes.
    std::vector<engine::Ref<engine::GameObject>> poutac;
    std::vector<std::string> ID_hry;
    bool amazon = false;
    // Product pages of the second store.
    bool tizen = false;
    // Collects the pages from the children (see OnEnable).
    bool automatika = false;
    engine::Ref<engine::GameObject> GUI2D;

    // Runtime state
    int Index = 0;
    int Index2 = 0;
    int PocetPoutacu = 0;
    int PoutacIndex = 0;
    int cislo = 0;
    bool reset = false;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    // The shown page was clicked: open its store page and never show it again.
    void Odkliknuto();
    // Show the next page.
    void NextReklama();
    void ShowAd();
    // Moves Index to the next page still present (wrapping); false when none is.
    bool Kontrola();
    void invisible();
    void poutacRandom();

    static std::string OffKey(int page);
    static void Describe(engine::TypeBuilder<Poutac>& t);

private:
    // Counts the clicked pages into cislo; when every page is clicked, turns the teaser off.
    bool AllTurnedOff();
    // Empties the slots of the clicked pages.
    void DropTurnedOff();
    int WrapIndex(int index) const;
};

}  // namespace game
