#pragma once

// The company of the built-in sample customer that the tutorials use. Its records and job files get
// no row in the job-list grid, the work-in-progress list, the folder properties or the regenerated
// lists, but stay in the job-list index, so search and statistics still see them.
namespace jobs {

inline constexpr const char* HiddenSampleCompany = "Pressvane Sample Customer";

}  // namespace jobs
