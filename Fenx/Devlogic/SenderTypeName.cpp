/*
 * Turns numeric device codes into display names, with one function for sending cards and a
 * separate one for video processors. The first searches a table of literal codes, the second
 * switches over named constants, and both answer "Unknown Type" when nothing matches. They share
 * no state and do not fall back on each other, so the caller must know which kind of code it
 * holds.
 */
#include "SenderTypeName.h"

#include "SenderLogicDefine.h"

// Model name of a sending-card code, as the shared name table gives it.
QString SenderTypeNameOf(int code) {
    // Built once and then shared by all calls. The codes have gaps, and names are not unique: 8
    // and 21 both give "Gestrin", 18 and 22 both "Frambel". A name therefore cannot be turned back
    // into a code.
    static const struct {
        int code;
        const char* name;
    } kNames[] = {
        {1, "Morvane"},           {2, "Pellidor"},          {3, "Ganwick"},
        {6, "Tolvern"},           {7, "Brennick"},          {8, "Gestrin"},
        {10, "Pardessa"},         {11, "Cadderly"},         {12, "Hallimor"},
        {14, "Dunvorra"},         {16, "Rostavel"},         {17, "Verrandel"},
        {18, "Frambel"},          {19, "Aldrevo"},          {20, "Delphrin"},
        {21, "Gestrin"},          {22, "Frambel"},          {23, "Sablemar"},
        {24, "Eskaron"},          {25, "Wistrom"},          {26, "Jorrimac"},
        {27, "Oskarel"},          {28, "Pemberlin"},        {29, "Quintrel"},
        {30, "Zembrol"},          {31, "Tambrelis"},        {34, "Casselin"},
        {35, "Verrandel PRO"},    {36, "Zaberdin pro"},     {37, "Zaberdin lite"},
        {38, "Abrevane"},         {39, "Grendolin"},        {40, "Hestramor"},
        {41, "Ivorlane"},         {42, "Borrivan"},         {43, "Folvesta"},
        {44, "Corvellin"},        {45, "Kaldrin"},          {46, "Oskarel PRO"},
        {47, "Kivrane Brennick"}, {48, "Jastrevel VC"},     {49, "Mordavel"},
        {50, "Lorvenne"},         {51, "Selvadon"},         {52, "Forradin"},
        {53, "Kaldrin PRO"},      {54, "Irvasco"},          {55, "Lemmarel"},
        {56, "Selvadon PRO"},     {57, "Rostavel PRO"},     {59, "Mystrel"},
        {60, "Frambel(new)"},     {61, "Jessamor"},         {62, "Kaldrin PRO_U"},
        {63, "Rostavel II"},      {64, "Ellomar PRO"},      {65, "Dravenor"},
        {66, "Rammoren"},         {68, "Verrandel PRO_G2"}, {69, "Kesterval"},
        {73, "Kaldrin Pro-V"},    {150, "Gallovar"},
    };
    // A linear search in which the first match wins, so a second row with the same code would
    // never be reached. Names pass through fromLatin1 and must stay within Latin-1. Code 7 gives
    // "Brennick"; code 9 has no row and runs off the end.
    for (const auto& n : kNames)
        if (n.code == code) return QString::fromLatin1(n.name);
    return QStringLiteral("Unknown Type");
}

// Model name of a video-processor code.
QString ProcessorTypeNameOf(uint32_t code) {
    // The constants must all differ, since two equal case values do not compile. Names are fixed
    // literals and are not translated.
    switch (code) {
        case SENDER_TYPE_YARROWIN:
            return QStringLiteral("Yarrowin");
        case SENDER_TYPE_XANTREL:
            return QStringLiteral("Xantrel");
        case SENDER_TYPE_XANTREL_7U:
            return QStringLiteral("Xantrel(7U)");
        case SENDER_TYPE_WENDROVEL:
            return QStringLiteral("Wendrovel");
        case SENDER_TYPE_ULVESTRA:
            return QStringLiteral("Ulvestra");
        // Spelled "Pro" here but "PRO" for card code 57 in the table above, so a case-sensitive
        // comparison tells the two apart.
        case SENDER_TYPE_ROSTAVEL_PRO:
            return QStringLiteral("Rostavel Pro");
        case SENDER_TYPE_TREVASSIN:
            return QStringLiteral("Trevassin");
        case SENDER_TYPE_QUARRIN:
            return QStringLiteral("Quarrin");
        case SENDER_TYPE_YALLORIN:
            return QStringLiteral("Yallorin");
        case SENDER_TYPE_LORVENNE_PRO:
            return QStringLiteral("Lorvenne Pro");
        case SENDER_TYPE_NESTROVAN:
            return QStringLiteral("Nestrovan");
        case SENDER_TYPE_LAMMERIN:
            return QStringLiteral("Lammerin");
        case SENDER_TYPE_UMBREVAN:
            return QStringLiteral("Umbrevan");
        default:
            return QStringLiteral("Unknown Type");
    }
}
