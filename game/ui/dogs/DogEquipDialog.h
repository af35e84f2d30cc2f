// DogEquipDialog: the dog shop's slot choice: three slot buttons (primary, secondary, tertiary) naming the
// dog each slot holds, and a back button that chooses no slot.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "game/gameplay/dogs/DogSlot.h"

namespace game {

class DogEquipButton;

class DogEquipDialog : public engine::MonoBehaviour {
public:
    using Result = std::function<void(DogSlot)>;

    int emptyTextID = 0;

    // Once: the callback, the slot buttons among the children (inactive ones too); then the dialog closes.
    void Initialize(Result callback);
    void Show(const std::function<std::string(DogSlot)>& slotName);
    void Close();
    // The back button's handler: no slot.
    void OnBack();

    static DogSlot IndexToDogSlot(int index) { return static_cast<DogSlot>(index + 1); }
    const std::vector<engine::Ref<DogEquipButton>>& buttons() const { return buttons_; }

    static void Describe(engine::TypeBuilder<DogEquipDialog>& t);

private:
    void OnButton(DogEquipButton* button);

    // Runtime state
    bool initialized = false;
    Result result;
    std::string emptyText;
    std::vector<engine::Ref<DogEquipButton>> buttons_;
};

}  // namespace game
