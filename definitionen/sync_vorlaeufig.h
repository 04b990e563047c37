// Stand-in of the synchronisation of the editors with the model after a
// project file was read: does nothing and answers 1.  The real one
// (Sync_Definitionen_Editor, definitionen/austausch.h) needs the editor's
// check-type catalogue wherever a project file is read, the tests of the
// prestressed program's input file included; it takes this place once they
// install it.
#pragma once

int Sync_Definitionen_Editor_Vorlaeufig();
