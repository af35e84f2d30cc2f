/*
 * Creates the root that carries the QuestsManager, then makes the UI objects it refers to and
 * stores them in its fields. The goal lines go under the on-foot panel, while the message and the
 * end screen go under the canvas, so both parents must exist before Build runs. The message and
 * the end screen start hidden.
 */
#include "tools/citygen/GoalsBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/gameplay/goals/QuestsManager.h"
#include "tools/citygen/SceneParts.h"

namespace citygen {
namespace {

using engine::GameObject;
using engine::Vector2;

// A UI element of its own under the parent, anchored at a point of it.
GameObject* Anchored(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 size,
                     Vector2 position) {
    GameObject* o = MakeChild(name, parent);
    Place(o, anchor, size, position);
    return o;
}

engine::Text* Line(GameObject* o, int size, engine::TextAnchor alignment) {
    auto* text = o->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetAlignment(alignment);
    return text;
}

}  // namespace

GameObject* GoalsBuilder::Build(GameObject* gui, GameObject* footPanel) {
    GameObject* root = GameObject::Create("LevelGoals");
    goals_ = root->AddComponent<game::QuestsManager>();

    // Down the right edge under the pause button, one line a goal.
    GameObject* lines = Anchored("GoalLines", footPanel, {1, 1}, {260, 160}, {-150, -180});
    // Fields and names are matched by index, so both arrays must keep the same order, and the
    // loop's bound of 6 must follow their length.
    engine::Ref<engine::Text>* fields[] = {&goals_->coiny,   &goals_->car,      &goals_->bike,
                                           &goals_->vehicle, &goals_->Gangster, &goals_->streetCop};
    const char* names[] = {"Coins", "Cars", "Motorbikes", "Vehicles", "Gangsters", "Policemen"};
    for (int i = 0; i < 6; ++i) {
        GameObject* line = Anchored(names[i], lines, {0.5f, 1}, {260, 24}, {0, -12.0f - 26.0f * i});
        *fields[i] = Line(line, 16, engine::TextAnchor::MiddleRight);
    }

    // The goal and level messages, over the top of the view.
    GameObject* message = Anchored("GoalMessage", gui, {0.5f, 1}, {640, 80}, {0, -200});
    // Only the Text is switched off; the object itself stays active, and it is the object that
    // dalsiLevel receives.
    Line(message, 30, engine::TextAnchor::MiddleCenter)->SetEnabled(false);
    goals_->dalsiLevel = message;

    GameObject* end = MakeChild("GameFinished", gui);
    Stretch(end);
    end->AddComponent<engine::Image>()->SetColor(engine::Color(0, 0, 0, 0.8f));
    GameObject* caption = Anchored("Text", end, {0.5f, 0.5f}, {800, 120}, Vector2::zero);
    Line(caption, 48, engine::TextAnchor::MiddleCenter)->SetText("Every goal reached!");
    // Deactivating the parent hides the dark backdrop and the caption together.
    end->SetActive(false);
    goals_->konecHry = end;
    return root;
}

}  // namespace citygen
