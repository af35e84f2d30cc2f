// engine/ui: rect transforms and screen-space canvases, canvas groups, texts and images, buttons, sliders,
// progress bars, toggles and layout groups, the pointer event system with its handler interfaces, events
// whose listeners can be bound in data, and the immediate-mode GUI pass.
#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GUI.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UITypes.h"
