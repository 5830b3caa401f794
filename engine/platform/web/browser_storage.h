#pragma once
// The page keeps the game's data folder in memory and stores it in the
// browser's IndexedDB: mounted and read back before the game starts (the
// page does that), written back after every durable save and when the page
// is hidden.
namespace engine {

// Asks the page to write the data folder to IndexedDB soon; writes asked
// for while one runs are gathered into the next.
void persistBrowserStorage();

}  // namespace engine
