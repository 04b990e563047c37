// Output documents as the viewer shows them, for the tools of the layer
// (Quick_OLI_View_ and Quick_OLI_Print_ of orviwin.h write the page).
#pragma once

#include <string>

namespace orvi {

// The document file `path` as the terminal shows it: its tables, texts and
// headings without their mark-up and escapes, a drawing as its heading
// lines and a note, the inclusions read beside it, as UTF-8 through the
// output font.  False (and `shown` untouched) when the file cannot be read.
[[nodiscard]] bool Render_Document_File_Text(const std::string& path, std::string& shown);

}  // namespace orvi
