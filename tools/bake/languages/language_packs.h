// The bake's steps for the text tables of the languages and for the web service's built-in replies.
#pragma once

#include "tools/bake/bake.h"

namespace bake {

// <language>/<table>.texts.xml: one "pack" for each language, and the built-in table of all languages as "texts".
// Every language must have the tables, keys and {0} gaps that English has, and no others.
void BakeLanguages(Bake& bake);

// <name>.reply.json, each as a "reply".
void BakeReplies(Bake& bake);

}  // namespace bake
