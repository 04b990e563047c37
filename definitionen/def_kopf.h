// Common header of every object of the definitions model (actions, folders,
// load cases, verifications, ...), its text line, the generic operations on
// the pointer lists that hold children, and the numbering of imperfections.
//
// Ownership: an object owns its name (heap copy) and every child in its
// pointer lists; a list is a PtrArray of object pointers whose first member
// is a DefKopf, so a list element is reached as DefKopf* and converted to
// its kind by the kind's own accessors.
//
// Status returns: 1 success, 0 failure, unless said otherwise.
#pragma once

#include "frame/ptr_array.h"

#include <cstdint>
#include <cstdio>

struct DefKopf {
    int32_t art;     // kind and flag word; bits per kind
    int32_t id;      // stable identity for references; above 50000: imperfection
    int32_t nummer;  // number shown to the user (imperfections: plus 50000)
    char* name;      // owned heap copy, may be none
};

// Flag of the art word: an action, folder or load case not yet matched
// during an import; a verification carrying a group section.
inline constexpr int32_t DEF_ART_UNBESTAETIGT = 0x10000000;
// Longest name read from a file (longer names keep their first characters).
inline constexpr int DEF_NAME_MAX = 199;

[[nodiscard]] int Clear_Def_Kopf(DefKopf* objekt);
// Sets art, id and number and a heap copy of the name (none allowed).  The
// old name is freed only once the copy exists.
[[nodiscard]] int Set_Def_Kopf(int32_t art, int32_t id, int32_t nummer, const char* name, DefKopf* objekt);
void Free_Def_Name(DefKopf* objekt);

// "0x%x %d «%s» %d\n": art, id, name (empty text for none), number.
[[nodiscard]] int Write_Def_Kopf(FILE* stream, const DefKopf* objekt);
// Reads the line Write_Def_Kopf wrote: art (decimal, octal or with the
// hexadecimal prefix; words with bit 31 as written, 0x80000000 to
// 0xffffffff), id, the «name» (at most DEF_NAME_MAX characters kept), and
// the number on the rest of the line (0 when it is missing).  0 when art,
// id or the name are missing, a number does not fit, or the name has no
// closing guillemet; the object is then cleared (its old name freed).
[[nodiscard]] int Read_Def_Kopf(FILE* stream, DefKopf* objekt);

// ---- pointer lists (null-safe) ------------------------------------------
// Get_, Take_ and Append_Def_Listenelement are the generic operations for
// the model's users; no program here calls them (the model's own code
// works on its typed lists).

int Get_Def_Listenlaenge(const PtrArray* liste);
DefKopf* Get_Def_Listenelement(const PtrArray* liste, int i);
// Removes and returns element i (not freed); none outside the list.
DefKopf* Take_Def_Listenelement(PtrArray* liste, int i);
// 1 when the object is then the last element.
[[nodiscard]] int Append_Def_Listenelement(PtrArray* liste, DefKopf* objekt);
// Inserts at 0..count; 1 done.
[[nodiscard]] int Insert_Def_Listenelement(PtrArray* liste, int position, DefKopf* objekt);
// Exchanges the elements at a and b; 0 when either is outside 0..count-1.
[[nodiscard]] int Move_Def_Listenelement(PtrArray* liste, int a, int b);

DefKopf* Find_Def_By_Nummer(const PtrArray* liste, int32_t nummer);
DefKopf* Find_Def_By_Id(const PtrArray* liste, int32_t id);
// Index of that pointer, or -1 (also for no list or no object).
int Find_Def_Index(const PtrArray* liste, const DefKopf* objekt);

// Sort order by ascending id for Sort_PtrArray (arguments point to slots);
// a missing element sorts after every present one.
int Compare_Def_Id(const void* a, const void* b);
// Sorts the list by ascending id, equal ids in their order.
void Sort_Def_By_Id(PtrArray* liste);
// Predicates for Find_PtrArray_Match: the key points to an int32_t
// (number, id) or is the object pointer itself.
int Match_Def_Nummer(const void* element, const void* schluessel);
int Match_Def_Id(const void* element, const void* schluessel);
int Match_Def_Zeiger(const void* element, const void* schluessel);

// ---- imperfections --------------------------------------------------------

inline constexpr int32_t IMPERFEKTION_OFFSET = 50000;

int32_t Make_Imperfektion_Nummer(int32_t n);
int32_t Make_Imperfektion_Id(int32_t i);
// 1 when the id is above 50000 (0 for no object).
int Is_Imperfektion(const DefKopf* objekt);
// number - 50000 resp. id - 50000 of an imperfection, else -1.
int32_t Get_Imperfektion_Nummer(const DefKopf* objekt);
int32_t Get_Imperfektion_Index(const DefKopf* objekt);
