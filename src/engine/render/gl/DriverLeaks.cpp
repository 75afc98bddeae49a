#ifdef NOOKWOOD_SANITIZE

/// Mesa keeps a few tables in global variables for good. When its libraries are unloaded with the last context, those
/// variables go, and LeakSanitizer reports the tables. So in a sanitized program no library is ever unloaded. Nothing
/// is suppressed: every block that really is unreachable is still reported.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
