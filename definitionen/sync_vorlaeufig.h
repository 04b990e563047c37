// Stand-in of the synchronisation of the editors with the model after a
// project file was read, until the exchange of the verifications is there:
// does nothing and answers 1.
#pragma once

int Sync_Definitionen_Editor_Vorlaeufig();
