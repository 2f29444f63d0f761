/*
 * Copies the four stored drill settings into the caller's options, while optAll becomes true
 * whatever was stored.
 */
#include "services/modloadtestmodes.h"

#include "services/modregistry.h"

void modLoadTestModes::loadTestModes(TestOptions& options)
{
    const modRegistry::TestModes modes = modRegistry::readTestModes();
    options.ModeIsPractice = modes.modeIsPractice;
    options.doRandom = modes.doRandom;
    options.askEnglish = modes.askEnglish;
    options.checkGrammar = modes.checkGrammar;
    options.optAll = true;
}
