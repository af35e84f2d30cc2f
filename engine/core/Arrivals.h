// Components arriving where the searches for active objects find them: added to an object, or on an object
// that became active. The process has one listener, told of each arrival (the game's scene service lookup
// uses it to forget a remembered miss once something that could answer it is there).
#pragma once

namespace engine {

class Component;

using ArrivalListener = void (*)(Component& arrived);
void SetArrivalListener(ArrivalListener listener);

}  // namespace engine
