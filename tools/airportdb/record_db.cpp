// Writes the integrity record of the airport database in a folder, as every install does:
//   airportdb_record FOLDER
// The build runs it on the demo database it makes, so that the program folder ships with its record.
#include <iostream>

#include "airportdb/airport_db.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: airportdb_record FOLDER\n";
        return 2;
    }
    if (!RecordDatabaseIntegrity(argv[1])) {
        std::cerr << argv[1] << ": the database files cannot be read or the record cannot be written\n";
        return 1;
    }
    return 0;
}
