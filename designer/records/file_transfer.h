// Blob and file transfer of plandesk: write a blob as a file's whole content, read a whole file into a blob.
#pragma once

#include "platform/runtime/value/blob.h"
#include "platform/runtime/value/string.h"

/// Makes the bytes of `sfilecontent` the whole content of `sfilename` (a null blob gives an empty file),
/// moved in pieces of at most 32,765 bytes. True only when every byte reached the file; on a failure the
/// file keeps its old content (a file that did not exist is not left behind).
bool f_sys_blobto_file(const rt::Blob& sfilecontent, const rt::String& sfilename);

/// Reads the whole of `sfilename` into `sfilecontent`, in pieces of at most 32,765 bytes. False when the file
/// does not exist, cannot be opened or a read fails; `sfilecontent` then keeps what it held.
bool f_sys_fileto_blob(const rt::String& sfilename, rt::Blob& sfilecontent);
