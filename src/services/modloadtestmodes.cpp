#include "services/modloadtestmodes.h"

#include "services/modregistry.h"
#include "shell/frmlexomand.h"

void modLoadTestModes::loadTestModes(frmLexomand& main)
{
    const modRegistry::TestModes modes = modRegistry::readTestModes();
    main.ModeIsPractice = modes.modeIsPractice;
    main.doRandom = modes.doRandom;
    main.askEnglish = modes.askEnglish;
    main.checkGrammar = modes.checkGrammar;
    main.optAll = true;
}
