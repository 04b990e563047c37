// STAND-IN for the load-structuring assistant, which comes with its
// templates: the actions editor starts it when the model holds no action.
// Until it exists nothing is generated and the editor opens on the empty
// model.
#pragma once

void Run_Assistent_Laststrukturierung_Vorlaeufig();
