// The material block of a position input file: the component's material
// record as text, current version 13, followed for the newer codes by the
// national-annex section "ACTIV_NAD_EC2".  The reader takes every version
// from 0 to 13 and fills what an older file lacks with defaults.
#pragma once

#include <cstdio>

#include "frame/fehlerliste.h"
#include "materials/material_record.h"

constexpr int MATERIAL_BLOCK_VERSION = 13;

// 1 as soon as a write fails, else 0.
int Write_Material_Record(FILE* f, const MaterialRecord* m);
// Allocates the record's entries (1 concrete, 2 steel), reads and completes
// it; 0 on success, 1 on every failure, a number of its national-annex
// section that does not convert included.  With fehlerstelle, the place of
// the number refused when a read failed; unknown on success and on the
// failures that name their own cause (a newer version, values that give no
// material).
int Read_Material_Record(FILE* f, MaterialRecord* m, Lesestelle* fehlerstelle = nullptr);
