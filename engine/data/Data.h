// engine/data: editor-set fields described once per type with their codecs (Field.h), the JSON data
// files of scenes' objects, templates and assets (docs/data-format.md), the content library that loads
// them by name, Resources, and the project's tags and layers.
#pragma once

#include "engine/data/Codecs.h"
#include "engine/data/ContentLibrary.h"
#include "engine/data/ContentRoot.h"
#include "engine/data/DataError.h"
#include "engine/data/DataFile.h"
#include "engine/data/DataWriter.h"
#include "engine/data/Field.h"
#include "engine/data/JsonText.h"
#include "engine/data/ObjectTreeReader.h"
#include "engine/data/ProblemLog.h"
#include "engine/data/ProjectFile.h"
#include "engine/data/Resources.h"
#include "engine/data/ScriptableObject.h"
#include "engine/data/TextAsset.h"
