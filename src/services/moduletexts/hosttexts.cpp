/*
 * Keeps the host's lookup function in one module-wide pointer; until it is set, translate returns
 * the key.
 */
#include "services/moduletexts/hosttexts.h"

#include "services/uitext.h"

namespace {
hostTexts::Lookup hostLookup = nullptr;
} // namespace

void hostTexts::use(Lookup lookup)
{
    hostLookup = lookup;
}

QString uiText::translate(const QString& key)
{
    return hostLookup ? hostLookup(key) : key;
}
