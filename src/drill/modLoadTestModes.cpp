/*
 * Copies the test modes read from the settings into the main window's fields; optAll becomes true
 * whatever was read.
 */
#include "drill/modLoadTestModes.h"

#include "services/modRegistry.h"
#include "shell/frmLexomand.h"

void modLoadTestModes::loadTestModes(frmLexomand& main)
{
    const modRegistry::TestModes modes = modRegistry::readTestModes();
    main.ModeIsPractice = modes.modeIsPractice;
    main.doRandom = modes.doRandom;
    main.askEnglish = modes.askEnglish;
    main.checkGrammar = modes.checkGrammar;
    main.optAll = true;
}
