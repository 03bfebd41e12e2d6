// Placeholder until the reader lands.
namespace zel {}
