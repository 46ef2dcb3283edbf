#pragma once

#include <string>
#include <vector>

namespace rtl {

// Each atomic rewrite (atomicRewrite, writeWholeFile) ends with a sync of its folder, which makes
// the rename itself durable. A command that rewrites several files of one folder in turn holds one
// of these for the span: the rewrites of this thread then leave their folders' syncs to its end,
// where each folder is synced once (a folder's sync makes every rename into it durable). Every
// file is still synced before its rename, so each stays whole, old or new. Batches nest: an inner
// one hands its folders to the outer.
class FolderSyncBatch {
public:
    FolderSyncBatch();
    ~FolderSyncBatch();
    FolderSyncBatch(const FolderSyncBatch&) = delete;
    FolderSyncBatch& operator=(const FolderSyncBatch&) = delete;

    // The batch open on this thread, or none.
    static FolderSyncBatch* open();
    // Keeps the folder for the sync at the end, once.
    void note(const std::string& folder);

private:
    FolderSyncBatch* outer_;
    std::vector<std::string> folders_;
};

// Makes the renames into the folder durable; a folder that cannot be synced costs only that
// guarantee.
void syncFolder(const std::string& folder);

}  // namespace rtl
